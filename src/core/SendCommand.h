#pragma once

#include <QString>

// Sends text as one text frame over the connection in ConstantConfiguration::WebSocket. With no
// open connection the frame is dropped without notice; nothing is queued.
void SendCommand(const QString &text);
