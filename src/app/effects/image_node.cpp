// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/image_node.hpp"

#include <QQuickWindow>
#include <QSGImageNode>

namespace quillow {

QSGNode* updateImageNode(QQuickItem* item, QSGNode* old, const QImage& image, bool& imageChanged) {
  auto* node = static_cast<QSGImageNode*>(old);
  if (image.isNull()) {
    delete node;
    return nullptr;
  }
  if (!node) {
    node = item->window()->createImageNode();
    node->setOwnsTexture(true);
    imageChanged = true;
  }
  if (imageChanged) {
    node->setTexture(item->window()->createTextureFromImage(image));
    imageChanged = false;
  }
  node->setRect(item->boundingRect());  // until a new image is in, the last one stretches
  node->setFiltering(QSGTexture::Linear);
  return node;
}

}  // namespace quillow
