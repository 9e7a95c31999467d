#include "platform/fps/HealthReadout.h"

#include "locale_audio/LanguageManager.h"
#include "platform/fps/ReadoutText.h"

namespace fps {

void HealthReadout::awake() {
    if (!text) text = gameObject().getComponent<platform::Text>();
}

void HealthReadout::Show(float hitPoints) {
    health = hitPoints;
    Refresh();
}

void HealthReadout::Refresh() {
    if (shownOnce_ && health == shown_) return;
    if (text) {
        bool chinese = locale_audio::LanguageManager::mLanguage == locale_audio::Language::Chinese;
        ReadoutText line;
        if (health >= 0 || allowNegative)
            line.add(chinese ? "血量 : " : "Health : ").add(health);
        else
            line.add(chinese ? "血量 : 0" : "Health : 0");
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
