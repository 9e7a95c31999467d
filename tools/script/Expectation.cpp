/*
 * Gives the words for comparison operators, sounds and weapon values as string views of literals,
 * so a result stays valid and owns nothing. The checks build their expected and actual texts from
 * them.
 */
#include "tools/script/Expectation.h"

namespace script {

std::string_view toString(CompareOp op) {
    switch (op) {
        case CompareOp::Equal:
            return "=";
        case CompareOp::NotEqual:
            return "!=";
        case CompareOp::Less:
            return "<";
        case CompareOp::LessOrEqual:
            return "<=";
        case CompareOp::Greater:
            return ">";
        case CompareOp::GreaterOrEqual:
            return ">=";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

std::string_view toString(Sound sound) {
    switch (sound) {
        case Sound::Button:
            return "button";
        case Sound::Bonus:
            return "bonus";
        case Sound::PowerUp:
            return "powerup";
        case Sound::HeadShot:
            return "headshot";
    }
    return "?";
}

// These words are more than display text: the fps weapon check passes them on as the name to look
// the value up by.
std::string_view toString(WeaponValue value) {
    switch (value) {
        case WeaponValue::Damage:
            return "damage";
        case WeaponValue::Magazine:
            return "magazine";
        case WeaponValue::Loaded:
            return "loaded";
        case WeaponValue::reload:
            return "reload";
        case WeaponValue::Range:
            return "range";
        case WeaponValue::Ammo:
            return "ammo";
        case WeaponValue::MaxAmmo:
            return "max-ammo";
    }
    return "?";
}

}  // namespace script
