// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene-graph node of an item that shows one image made elsewhere, stretched over its bounds.
#include <QImage>
#include <QQuickItem>
#include <QSGNode>

namespace quillow {

// The node `old` brought up to date for `image` (null, and `old` deleted, when there is none);
// a new texture only when `imageChanged`, which is then cleared.
QSGNode* updateImageNode(QQuickItem* item, QSGNode* old, const QImage& image, bool& imageChanged);

}  // namespace quillow
