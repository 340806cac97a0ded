#pragma once

#include <QString>

namespace ui {
class Node;
class Template;
} // namespace ui
class QObject;

// The shared frame of popup pages, and the system-details page the root's InfoMessage opens.
namespace PopupPages {

// A page of the given kind with a title label (child 0), a content node (child 1) and a close
// control "关闭" (child 2) that closes the page it sits on.
ui::Node *closablePage(const QString &kind, const QString &title);

// The system-details page: its content's first child is the message label.
ui::Template *systemDetails(QObject *owner);

} // namespace PopupPages
