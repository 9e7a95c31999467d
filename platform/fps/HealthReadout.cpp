/*
 * Turns a health value into the HUD's text. Show stores the value, and refresh writes the game's
 * label and the number into the Text, which awake looks up on the same object when none was set.
 */
#include "platform/fps/HealthReadout.h"

#include "platform/fps/GameHooks.h"
#include "platform/fps/internal/ReadoutText.h"

namespace fps {

void HealthReadout::awake() {
    if (!text) text = gameObject().getComponent<platform::Text>();
}

void HealthReadout::Show(float hitPoints) {
    health = hitPoints;
    refresh();
}

void HealthReadout::refresh() {
    // The flag lets the first call through even at health 0, which already equals the initial
    // shown_.
    if (shownOnce_ && health == shown_) return;
    if (text) {
        ReadoutText line;
        line.add(hooks().healthLabel());
        if (health >= 0 || allowNegative)
            line.add(health);
        else
            line.add("0");
        line.writeTo(text->text);
    }
    shownOnce_ = true;
    shown_ = health;
}

void HealthReadout::bindMembers(platform::Binder<HealthReadout>& b) {
    b.field("health", &HealthReadout::health);
    b.field("allowNegative", &HealthReadout::allowNegative);
    b.field("text", &HealthReadout::text);
}

}  // namespace fps
