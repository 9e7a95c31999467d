/* The game through a C interface, for a binding in C or in a language that calls C (C#, Rust,
 * Python's ctypes): one engine per handle, on the default services (a profile in memory, a host
 * without ads, this computer's clock, zone and language, a log to standard error), booted at
 * once. Every call is made from the thread that uses the handle (docs/binding.md, "Threads").
 * Texts returned stay valid until the next call on the same handle. Installed as
 * <campaign/campaign.h>; the library is libcampaign.so.1. */
#ifndef CAMPAIGN_CAMPAIGN_H
#define CAMPAIGN_CAMPAIGN_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct campaign_engine campaign_engine;

/* "MAJOR.MINOR.PATCH" of the library. */
const char* campaign_version(void);

/* A new run of the game with its scenes registered and the boot scene loaded; NULL when it could
 * not be made. */
campaign_engine* campaign_create(void);
void campaign_destroy(campaign_engine* engine);

/* Runs that many frames at the frame step (1/60 s); 0, or -1 with campaign_error() saying why. */
int campaign_run_frames(campaign_engine* engine, int frames);
/* The game time since the run began, in seconds, and the active scene's name. */
double campaign_time(const campaign_engine* engine);
const char* campaign_scene(campaign_engine* engine);

/* The screen now, as JSON: {"scene": "...", "lines": [{"depth", "path", "name", "text", "role",
 * "picture", "fill", "angle", "pressable", "presses": ["press Type.handler ARG", ...]}, ...]}. */
const char* campaign_screen_json(campaign_engine* engine);
/* A touch on the line of that index in the screen last read, by its object: 0 when pressed, -1
 * when the line is no pressable button or the screen has changed since it was read. */
int campaign_press(campaign_engine* engine, int line);

/* The integer the profile holds under the key (0 when none). */
int campaign_profile_int(campaign_engine* engine, const char* key);
/* The sounds played so far that are still kept, oldest first: their count and the clip of one. */
int campaign_sound_count(campaign_engine* engine);
const char* campaign_sound_clip(campaign_engine* engine, int index);

/* Why the last call on this handle failed, "" when it did not. */
const char* campaign_error(const campaign_engine* engine);

#ifdef __cplusplus
}
#endif

#endif
