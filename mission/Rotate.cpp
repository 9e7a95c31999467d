/*
 * Turns its object about Z by speed at each update, whatever the frame time.
 */
#include "mission/internal/Rotate.h"

#include "platform/GameObject.h"

namespace mission {

void Rotate::update() { gameObject().rotateZ(static_cast<float>(speed)); }

}  // namespace mission
