// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonValue>
#include <QString>

// Payloads too large to read well inline, kept as files under tests/data/.
namespace testdata {

// The path of a file under tests/data/.
QString path(const QString &name);
// The file's JSON; a missing file or bad JSON ends the test run, naming the file.
QJsonValue json(const QString &name);

} // namespace testdata
