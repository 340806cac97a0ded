#include "panels/MartialArtDetailsUi.h"

MartialArtDetailsUi::MartialArtDetailsUi(ui::Node *page)
    : ui::Component(page)
{}

void MartialArtDetailsUi::UpdatePageInformation(const ServerMessage &) {}

void MartialArtDetailsUi::Close() {}
