#pragma once

#include "core/Seams.h"
#include "ui/Component.h"
#include "ui/Label.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Ai {

// One listed script: its name, its description, and the operations of its row, which ask the
// store to copy, share, delete or run the script.
class AllItemUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the script rows")
    Q_PROPERTY(ui::Label *nameLabel MEMBER _name CONSTANT)
    Q_PROPERTY(ui::Label *infoLabel MEMBER _info CONSTANT)
    Q_PROPERTY(ui::Node *actions MEMBER actions CONSTANT)

public:
    AllItemUI(ui::Node *row, const core::Seams &seams);

    ui::Label *_name = nullptr;
    ui::Label *_info = nullptr;
    QString id;
    // The row's controls, one button per operation the row offers.
    ui::Node *actions = nullptr;

    Q_INVOKABLE void DownloadToMy();
    Q_INVOKABLE void UploadAndShare();
    Q_INVOKABLE void DeleteData();
    Q_INVOKABLE void StartOffHook();

private:
    void changeStatus(int status, const QString &success);

    core::Seams m_seams;
};

} // namespace Ai
