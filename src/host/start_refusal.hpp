// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one message a start that cannot go on shows when there is no terminal to read it in.
#include <QString>

namespace quillow {

// Shows `message` in a small window with a "close" button and returns once it is closed.
void showStartRefusal(const QString& message);

}  // namespace quillow
