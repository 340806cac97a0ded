// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DeviceState.h"

#include "core/Logging.h"

#ifdef Q_OS_ANDROID
#include <QCoreApplication>
#include <QJniObject>
#endif

namespace core {

namespace {

// Gives the initial leave handler, which setLeaveHandler() can replace. Off Android it is an empty
// function, which leave() has to test for.
std::function<void()> platformLeave()
{
#ifdef Q_OS_ANDROID
    return [] {
        // As the launcher's Home key does: the activity stays, the app goes to the background.
        QJniObject activity(QNativeInterface::QAndroidApplication::context());
        if (activity.isValid())
            activity.callMethod<jboolean>("moveTaskToBack", "(Z)Z", jboolean(true));
    };
#else
    return {};
#endif
}

} // namespace

DeviceState::DeviceState(QObject *parent)
    : QObject(parent)
    , m_leave(platformLeave())
{}

// The new value is stored before the signals, so their handlers read the current state. The state
// starts as true, so a first setActive(true) emits nothing, and resumed follows only a change from
// false to true.
void DeviceState::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
    if (active)
        emit resumed();
}

// Same pattern as setActive(): networkReturned needs an earlier loss, and repeated reports of the
// same state are dropped.
void DeviceState::setReachable(bool reachable)
{
    if (m_reachable == reachable)
        return;
    m_reachable = reachable;
    qCDebug(lcNet) << (reachable ? "network reachable" : "network unreachable");
    emit reachableChanged();
    if (reachable)
        emit networkReturned();
}

void DeviceState::setKeyboardRectangle(const QRectF &rectangle)
{
    if (m_keyboard == rectangle)
        return;
    m_keyboard = rectangle;
    emit keyboardRectangleChanged();
}

void DeviceState::setSafeArea(const QMarginsF &margins)
{
    if (m_safeArea == margins)
        return;
    // One signal serves all four safe-edge properties, so a change to one margin makes bindings on
    // each of them read again.
    m_safeArea = margins;
    emit safeAreaChanged();
}

void DeviceState::leave()
{
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (m_leave)
        m_leave();
}

} // namespace core
