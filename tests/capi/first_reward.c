/* The C interface from C: boots to the main menu, touches the first-time reward's button by its
 * line on the screen (found in the screen's JSON) and checks the cash the profile then holds. */
#include <stdio.h>
#include <string.h>

#include "capi/campaign.h"

/* The index of the first line whose presses name the handler, or -1. The JSON holds one
 * "depth" per line, so lines are counted by it. */
static int lineCalling(const char* json, const char* handler) {
    const char* at = strstr(json, handler);
    if (!at) return -1;
    int line = -1;
    for (const char* p = strstr(json, "{\"depth\""); p && p < at; p = strstr(p + 1, "{\"depth\"")) ++line;
    return line;
}

int main(void) {
    campaign_engine* engine = campaign_create();
    if (!engine) return 1;
    while (strcmp(campaign_scene(engine), "MainMenu") != 0 && campaign_time(engine) < 10)
        if (campaign_run_frames(engine, 1) != 0) return 1;
    campaign_run_frames(engine, 1);
    const int line = lineCalling(campaign_screen_json(engine), "_CollectFirstTimeRewardButton");
    if (line < 0 || campaign_press(engine, line) != 0) {
        fprintf(stderr, "first_reward.c: no press on line %d: %s\n", line, campaign_error(engine));
        return 1;
    }
    campaign_run_frames(engine, 1);
    const int cash = campaign_profile_int(engine, "CASH");
    campaign_destroy(engine);
    if (cash != 200) {
        fprintf(stderr, "first_reward.c: cash %d, not 200\n", cash);
        return 1;
    }
    printf("first_reward.c: campaign %s: cash %d\n", campaign_version(), cash);
    return 0;
}
