// Writes the sample sounds of the resource set: the sprite actor's two key-frame effects, the GUI
// buttons' click, the message box's confirm and cancel sounds, a 16-bit sine WAV, a short stereo
// music loop, the level's sound effects and two music tracks, and the log-in scene's two music
// tracks and studio-logo sound, the timed round's sound effects and music. Usage: soundgen <folder>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "SoundWriter.h"

namespace {

// Every sound here is made at this one rate, and the same value goes to the generator and to the
// encoder; if they differed, pitch and length would shift. It carries tones below 11025 Hz, and
// the highest note in use is 2640 Hz (1760 * 1.5 in the timed list).
constexpr uint32_t kRate = 22050;

// Truncates to whole frames: 0.15 s is 3307.5 and gives 3307. The length must not be negative,
// since the result is unsigned.
uint32_t Frames(double seconds) { return uint32_t(seconds * kRate); }

// Notes one after another, each a sine of its own length.
std::vector<int16_t> Melody(const std::vector<double>& notes, double noteSeconds, uint16_t channels) {
    std::vector<int16_t> out;
    for (double note : notes) {
        // Each note starts again at phase 0 with its own fades, so the joints pass through silence
        // and do not click. The fixed 0.3 of full scale gives peaks near 9830.
        const std::vector<int16_t> part = SoundWriter::Sine(note, kRate, Frames(noteSeconds), channels, 0.3);
        // A part is a whole number of frames, so appending keeps the channels in step. Two notes
        // of 0.12 s give 2 * 2646 = 5292 frames; an empty list gives no samples.
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    // Takes exactly one folder, which must already exist because the files are opened directly in
    // it. A usage error exits with 2, a failed sound with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    // One finished file held in memory, named with its extension relative to the folder. Empty
    // bytes mean that the encoder failed, which is checked only in the last loop.
    struct Output {
        std::string file;
        std::vector<uint8_t> bytes;
    };
    // Encoding happens while the list is built, before anything is written. The channel count
    // appears twice in each entry and both must agree, since samples carry no count: mono samples
    // passed as 2 channels would be taken in pairs and play in half the time. The theme's eight
    // notes of 0.5 s give 88200 stereo frames, 4 s.
    const std::vector<Output> outputs = {
        {"GemAppear.ogg", SoundWriter::Ogg(Melody({660.0, 880.0}, 0.12, 1), 1, kRate)},
        {"GemSettle.ogg", SoundWriter::Ogg(SoundWriter::Sine(330.0, kRate, Frames(0.15), 1, 0.5), 1, kRate)},
        {"Click.ogg", SoundWriter::Ogg(SoundWriter::Sine(1500.0, kRate, Frames(0.04), 1, 0.5), 1, kRate)},
        // Confirm rises, cancel falls.
        {"UI_comfirm.ogg", SoundWriter::Ogg(Melody({784.0, 1047.0}, 0.08, 1), 1, kRate)},
        {"UI_cancel.ogg", SoundWriter::Ogg(Melody({523.0, 392.0}, 0.08, 1), 1, kRate)},
        {"Tone.wav", SoundWriter::Wav16(SoundWriter::Sine(440.0, kRate, Frames(0.5), 1, 0.5), 1, kRate)},
        {"Theme.ogg",
         SoundWriter::Ogg(Melody({392.0, 440.0, 494.0, 523.0, 494.0, 440.0, 392.0, 330.0}, 0.5, 2), 2, kRate)},
    };
    // The level's sounds: one short tone each, its pitch from its number so that each sounds apart;
    // the two level music tracks are slow melodies in two keys.
    const std::vector<std::pair<int, const char*>> level = {{7, "UI_touch"},
                                                            {51, "G_ballooncreate"},
                                                            {52, "G_balloonget"},
                                                            {53, "G_balloonretroaction"},
                                                            {54, "G_boxbroken"},
                                                            {55, "G_icebroken"},
                                                            {56, "G_lockbroken"},
                                                            {57, "UI_stagewin"},
                                                            {58, "UI_stagefail"},
                                                            {59, "UI_star"},
                                                            {60, "UI_step10"},
                                                            {61, "UI_step5"},
                                                            {62, "G_useitem"},
                                                            {63, "G_disappear"},
                                                            {64, "G_exchange1"},
                                                            {65, "G_exchange2"},
                                                            {66, "G_changetoshock1"},
                                                            {67, "G_changetoshock2"},
                                                            {68, "G_backstep"},
                                                            {69, "UI_guide"},
                                                            {70, "G_ghostabsorb"},
                                                            {71, "G_ghostabsorb_loop"},
                                                            {72, "G_ghostsing"},
                                                            {73, "G_ghostsing_loop"},
                                                            {74, "G_elimination"},
                                                            {75, "G_dropelimination1"},
                                                            {76, "G_dropelimination2"},
                                                            {77, "G_dropelimination3"},
                                                            {78, "G_dropelimination4"},
                                                            {79, "V_dropeending1"},
                                                            {80, "V_dropeending2"},
                                                            {81, "V_dropeending3"},
                                                            {82, "UI_lastblik"},
                                                            {83, "G_xray"},
                                                            {88, "A_combo5"},
                                                            {102, "A_select"},
                                                            {103, "A_falsemove"},
                                                            {104, "V_ready"},
                                                            {115, "A_ground"},
                                                            {122, "G_produceshock"},
                                                            {123, "G_producebomb"},
                                                            {124, "G_produceghost"},
                                                            {125, "G_shockwave"},
                                                            {126, "G_bomb"},
                                                            {127, "G_rearrangement"},
                                                            {132, "UI_clouddisappear"},
                                                            {135, "G_petattack_lv1"},
                                                            {139, "G_monstertombstone"},
                                                            {142, "G_candyjarhit"},
                                                            {143, "G_candycreate"},
                                                            {144, "G_candyget"},
                                                            {145, "G_candyretroaction"},
                                                            {149, "G_screembroken"},
                                                            {150, "G_chocolatebroken"},
                                                            {151, "G_bombboom"},
                                                            {156, "G_addthree"},
                                                            {157, "G_smushcreate"},
                                                            {158, "G_smushbroken"},
                                                            {159, "G_bmushhit"},
                                                            {160, "G_bmushbroken"},
                                                            {161, "G_grass"},
                                                            {162, "G_packagebroken"},
                                                            {163, "G_packageretroaction"},
                                                            {164, "G_timebombbroken"},
                                                            {165, "G_timebomb"},
                                                            {166, "G_addtime"},
                                                            {167, "G_addtimefly"},
                                                            {168, "G_addtimeretroaction"},
                                                            {169, "G_timebegin"},
                                                            {170, "G_popretroaction"},
                                                            {171, "G_popboom"},
                                                            {172, "G_popget"},
                                                            {173, "G_waterlevelup"},
                                                            {174, "G_abaoget"},
                                                            {175, "G_abaoretroaction"},
                                                            {176, "G_abaorelease"},
                                                            {181, "G_cloudbroken"},
                                                            {182, "G_cloudmove"},
                                                            {183, "G_cloudspilit"},
                                                            {199, "G_jellybroken"},
                                                            {200, "V_help"},
                                                            {201, "G_weekbosshit"},
                                                            {202, "G_bossgetpower"},
                                                            {203, "G_weekbossattack"},
                                                            {204, "G_bossangry"},
                                                            {205, "G_bossgone"},
                                                            {206, "UI_weekgamewinman"},
                                                            {207, "UI_weekgamewinwoman"},
                                                            {208, "UI_stagefailscore"}};
    // The fixed list is const, so its entries are copied into one that can grow; the order of
    // additions is the order of writing. Two entries with one name would both be written, the
    // later replacing the earlier.
    std::vector<Output> all = outputs;
    for (const auto& sound : level) {
        // Every effect number its own pitch, a semitone apart, between 220 Hz and about 1.8 kHz.
        const double pitch = 220.0 * std::pow(2.0, (sound.first % 37) / 12.0);
        // The number's remainder picks the pitch: 62 leaves 25, so 220 * 2^(25/12) is about 932
        // Hz, and 74 leaves 0 and gives 220 Hz. Numbers 37 apart share a pitch, such as 51 and 88.
        // The second note is a major third higher, for 62 about 1165 Hz; each lasts 0.06 s, 1323
        // frames.
        all.push_back(
            {std::string(sound.second) + ".ogg", SoundWriter::Ogg(Melody({pitch, pitch * 1.25}, 0.06, 1), 1, kRate)});
    }
    // The timed round's sounds, short tones pitched by number as the level's; 83 (G_xray), 88, 102 to
    // 104, 115 and 5 to 7 are shared with the level and written above.
    const std::vector<std::pair<int, const char*>> timed = {
        {84, "A_combo1"},       {85, "A_combo2"},          {86, "A_combo3"},          {87, "A_combo4"},
        {89, "V_combo10"},      {90, "V_combo20"},         {91, "V_combo30"},         {92, "V_combo40"},
        {93, "V_combo50"},      {94, "V_combo60"},         {95, "V_combo70"},         {96, "V_combo80"},
        {97, "V_combo90"},      {98, "V_combo100"},        {99, "V_combo110"},        {100, "A_timealarm"},
        {101, "V_timeover"},    {105, "V_fight"},          {106, "V_lastblik"},       {107, "A_superremove"},
        {108, "A_newsmile"},    {109, "A_smileexplode"},   {110, "A_newdaze"},        {111, "S_daze"},
        {112, "A_highlight"},   {113, "A_addtime"},        {114, "A_addcoin"},        {116, "S_crossbomb"},
        {117, "S_bomb"},        {118, "S_newbomb"},        {119, "A_whirlwind"},      {120, "V_lastmore"},
        {121, "S_snake"},       {152, "G_fruithitshield"}, {153, "G_skillhitshield"}, {154, "G_shoehitshield"},
        {155, "G_shieldbreak"}, {177, "A_propattatck"},    {179, "A_lockprop"},       {180, "A_resetprop"},
        {184, "V_coinready"},   {196, "G_luckychange"},    {197, "G_shoehit"}};
    // Only the second note's ratio and the note length differ from the level's loop, and they keep
    // the groups apart: 84 here and 158 above both leave 10 and start at 392 Hz, but go on to 588
    // Hz here and 490 Hz there.
    for (const auto& sound : timed) {
        // Dividing by 12.0 and not 12 keeps the single semitones; whole-number division would give
        // only whole octaves. 110 leaves 36, the largest remainder, and gives 1760 Hz.
        const double pitch = 220.0 * std::pow(2.0, (sound.first % 37) / 12.0);
        // A note of 0.05 s is 1102.5 frames, cut to 1102, so each sound has 2204 frames, just
        // under 0.1 s.
        all.push_back(
            {std::string(sound.second) + ".ogg", SoundWriter::Ogg(Melody({pitch, pitch * 1.5}, 0.05, 1), 1, kRate)});
    }
    // The level result's and the weekly contest's effects, pitched by their numbers in the sound table
    // (UI_stagefailscore, 47, is written with the level's above).
    const std::vector<std::pair<int, const char*>> result = {
        {15, "UI_scoreinc"},        {17, "UI_rankup"},        {34, "UI_petsound_youling"}, {45, "UI_petup"},
        {46, "UI_stagewinscore"},   {48, "UI_stagewinstar"},  {49, "UI_stagewinstar2"},    {50, "UI_stagewinstar3"},
        {198, "UI_dailyrewardbox"}, {209, "UI_starrewardbox"}};
    for (const auto& sound : result) {
        // Starts at 262 Hz and repeats after 29 numbers: 198 leaves 24, two octaves, and gives
        // 1048 Hz. 17 and 46 both leave 17 and share a pitch of about 699 Hz.
        const double pitch = 262.0 * std::pow(2.0, (sound.first % 29) / 12.0);
        all.push_back(
            {std::string(sound.second) + ".ogg", SoundWriter::Ogg(Melody({pitch, pitch * 1.2}, 0.06, 1), 1, kRate)});
    }
    // The timed round's result scene: the score page, level-up, medal, share photo and PvP stages,
    // and the monster map's ten pet steps; pitched by number as the level result's.
    const std::vector<std::pair<int, const char*>> timedResult = {
        {14, "UI_score"},     {16, "UI_levelup"},   {18, "UI_getmedal"},
        {21, "UI_takephoto"}, {23, "UI_fail"},      {24, "UI_godlike"},
        {25, "UI_win"},       {26, "UI_match"},     {27, "UI_lookformatch_Loop"},
        {185, "G_mapsound1"}, {186, "G_mapsound2"}, {187, "G_mapsound3"},
        {188, "G_mapsound4"}, {189, "G_mapsound5"}, {190, "G_mapsound6"},
        {191, "G_mapsound7"}, {192, "G_mapsound8"}, {193, "G_mapsound9"},
        {194, "G_mapsound10"}};
    for (const auto& sound : timedResult) {
        // The numbers 14 to 27 are below 31 and are used as they are. The map sounds wrap within
        // their run: 185 leaves 30 and gives about 1482 Hz, 186 leaves 0 and gives 262 Hz, and
        // from there each is a semitone higher, up to about 416 Hz for 194.
        const double pitch = 262.0 * std::pow(2.0, (sound.first % 31) / 12.0);
        // The ratio 1.33 is close to a fourth: 262 Hz is followed by about 348 Hz. A name ending
        // in _Loop changes nothing here; its file holds the same 0.12 s as the others.
        all.push_back(
            {std::string(sound.second) + ".ogg", SoundWriter::Ogg(Melody({pitch, pitch * 1.33}, 0.06, 1), 1, kRate)});
    }
    // Up and down a D major chord and then an E minor one, in 0.3 s notes: 8 * 6615 frames, 2.4 s.
    // Sine writes the same value to each channel, so the two sides of the stereo file start from
    // identical samples.
    all.push_back(
        {"bgm_game.ogg",
         SoundWriter::Ogg(Melody({294.0, 370.0, 440.0, 370.0, 330.0, 392.0, 494.0, 392.0}, 0.3, 2), 2, kRate)});
    all.push_back(
        {"bgm_game_puzzle.ogg",
         SoundWriter::Ogg(Melody({262.0, 330.0, 392.0, 330.0, 294.0, 349.0, 440.0, 349.0}, 0.4, 2), 2, kRate)});
    // Has the same shape and the same 3.2 s as the puzzle track above, but runs through A minor
    // and B minor where that one has C major and D minor.
    all.push_back(
        {"bgm_game_puzzle2.ogg",
         SoundWriter::Ogg(Melody({220.0, 262.0, 330.0, 262.0, 247.0, 294.0, 370.0, 294.0}, 0.4, 2), 2, kRate)});
    // The log-in music, its holiday version a fourth higher with a bell on top, and the logo's chime.
    all.push_back(
        {"login.ogg",
         SoundWriter::Ogg(Melody({330.0, 392.0, 494.0, 392.0, 440.0, 523.0, 494.0, 392.0}, 0.35, 2), 2, kRate)});
    // The first seven notes are the log-in notes times 4/3, rounded: 330 becomes 440 and 392
    // becomes 523. The eighth leaves the pattern for 1319 Hz, an octave above the 659 before it.
    // The note length is unchanged, so both tracks last equally long.
    all.push_back(
        {"loginchristmas.ogg",
         SoundWriter::Ogg(Melody({440.0, 523.0, 659.0, 523.0, 587.0, 698.0, 659.0, 1319.0}, 0.35, 2), 2, kRate)});
    // A C major chord rising through an octave, 523 to 1047 Hz, in four mono notes of 0.1 s.
    all.push_back({"orvo.ogg", SoundWriter::Ogg(Melody({523.0, 659.0, 784.0, 1047.0}, 0.1, 1), 1, kRate)});
    // The sounds are already encoded, so this loop only checks and writes. It stops at the first
    // failure and leaves the files written before it in place.
    for (const Output& output : all) {
        // The empty test comes first, so a failed encoding does not create or truncate its file.
        // The one message covers both an encoder failure and a write failure.
        if (output.bytes.empty() || !SoundWriter::WriteFile(folder + output.file, output.bytes)) {
            std::fprintf(stderr, "soundgen: cannot write %s%s\n", folder.c_str(), output.file.c_str());
            return 1;
        }
    }
    // Reached only when every sound was encoded and its file closed without error.
    return 0;
}
