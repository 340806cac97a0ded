#include "ui/Container.h"

#include "ui/Template.h"

#include <climits>

namespace ui {

Container::Container(const QString &kind, Visibility visibility)
    : Node(kind, visibility)
{}

Node *Container::create(Template *entryTemplate)
{
    return addChild(entryTemplate->instantiate());
}

Node *Container::entryAt(int index, Template *entryTemplate)
{
    return index < childCount() ? child(index) : create(entryTemplate);
}

void Container::destroyChildren()
{
    Node::destroyChildRange(0, childCount());
    setHiddenCount(0);
}

void Container::destroyFirst(int count)
{
    Node::destroyChildRange(0, count);
}

void Container::keepFirst(int count)
{
    Node::destroyChildRange(count, childCount());
}

void Container::leaveOut(int count)
{
    if (count > 0)
        setHiddenCount(int(qMin<qint64>(qint64(m_hiddenCount) + count, INT_MAX)));
}

QString Container::hiddenNote() const
{
    return m_hiddenCount > 0 ? QStringLiteral("还有 %1 项未显示").arg(m_hiddenCount) : QString();
}

void Container::setHiddenCount(int count)
{
    if (count == m_hiddenCount)
        return;
    m_hiddenCount = count;
    emit hiddenCountChanged();
}

} // namespace ui
