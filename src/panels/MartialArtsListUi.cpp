#include "panels/MartialArtsListUi.h"

MartialArtsListUi::MartialArtsListUi(ui::Node *page)
    : ui::Component(page)
{}

void MartialArtsListUi::AddButton(const ServerMessage &) {}

void MartialArtsListUi::Close() {}
