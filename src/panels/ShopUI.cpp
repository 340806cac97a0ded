/*
 * Attaches a component to its page; AddStore and Close have empty bodies.
 */
#include "panels/ShopUI.h"

namespace Shop {

ShopUI::ShopUI(ui::Node *page)
    : ui::Component(page)
{}

void ShopUI::AddStore(const ServerMessage &) {}

void ShopUI::Close() {}

} // namespace Shop
