#include "home/MentionLink.h"

#include "home/Mentions.h"

namespace home {

MentionLink::MentionLink(QObject *parent)
    : QObject(parent)
{}

bool MentionLink::matches(ui::Node *entry, const QString &text) const
{
    const Mentions *mentions = entry ? Mentions::of(entry) : nullptr;
    return mentions && mentions->matches(text);
}

} // namespace home
