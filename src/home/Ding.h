#pragma once

#include "ui/Component.h"
#include "ui/Node.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace Home {

// The top bar: the back action, the room view's panel switch and the settings opener.
// buttonGroup holds the controls shown while the player is out in the world.
class Ding : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Node *buttonGroup MEMBER buttonGroup CONSTANT)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged)

public:
    explicit Ding(ui::Node *topBar);

    ui::Node *buttonGroup = nullptr;

    // The back action: closes what the player sees first. The topmost popup page, then the
    // home interface's shown overlay, then its front page. The home page is never left.
    Q_INVOKABLE void Backtrack();
    Q_INVOKABLE void SwitchPanel();
    Q_INVOKABLE void OpenTheSettingsPage();

    // What the panel switch does; the scene builder supplies it.
    void setSwitchPanel(std::function<void()> switchPanel)
    {
        m_switchPanel = std::move(switchPanel);
    }

    // Whether the back action has something to do on the home interface (popups cover the bar).
    bool canGoBack() const;

signals:
    void canGoBackChanged();

private:
    void followHome();
    bool closeTopPopup();

    bool m_canGoBack = false;
    std::function<void()> m_switchPanel;
};

} // namespace Home
