#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ShellScript.h"
#include "ShellTouch.h"

// A touch to inject before the given frame (counted from 0), in view points.
struct ScriptedTouch {
    uint32_t frame;
    ShellTouch touch;
};

// Text to type into the keyboard bridge before the given frame (counted from 0).
struct ScriptedTyping {
    uint32_t frame;
    std::string text;
};

// What a run of the shell is told by its command line and environment.
struct ShellSettings {
    std::string resources = "resources";
    std::string dataRoot;
    std::string device = "phone-retina";
    bool headless = false;
    // Frames to run before terminating; 0 runs until the window is closed.
    uint32_t frames = 0;
    // Run frames back to back instead of at 30 per second (tests).
    bool unpaced = false;
    // "--no-fill": a headless run's frames make every draw call but fill no pixels; each picture
    // (--png, a script's shot, a screenshot the game takes) draws its frame again, into pixels
    // (tests that check what the game does).
    bool fillsPixels = true;
    std::string pngPath;
    // Read the build's binary twins of layouts, templates, sprite files and the language table in
    // place of their XML: the program's command line turns it on unless "--xml-resources" is given
    // or the resources folder lacks them; settings made in code keep the XML.
    bool binaryResources = false;
    // Read sound files on the audio loader's worker, each taken over at its first use, instead of
    // at registration: on for the program's command line, off for settings made in code.
    bool soundsInBackground = false;
    // Open the sound device on a worker while the display starts, taken over when the engine starts
    // its audio: on for the program's command line, off for settings made in code.
    bool openSoundAhead = false;
    std::vector<ScriptedTouch> touches;
    std::vector<ScriptedTyping> typing;
    // "--level STAGE:SEED": the level world starts at once, offline, on the stored stage of that
    // number (Documents/LocalGame/PassGame/Stage/ of the data root) with the seed; 0 without it.
    int32_t levelStage = 0;
    int32_t levelSeed = 0;
    // "--seed N": the game's fixed seed (VeyGame::SetFixedSeed), N's 32-bit pattern, in place of
    // the clock, so that a scripted run plays the same timed rounds; empty without it.
    std::optional<int32_t> seed;
    // "--script FILE": the run script's file as given (named in its messages), and its steps once
    // the command line has read it; empty without a script.
    std::string scriptFile;
    std::vector<ScriptStep> scriptSteps;
    // "--shots DIR": the folder of the script's pictures; empty is the folder the program started in.
    std::string shotsFolder;
    // Deployment settings of the push and statistics services.
    uint32_t pushAccessId = 0;
    std::string pushAppKey;
    // The statistics app key (12 upper-case letters and digits).
    std::string statAppKey = "VGSTAT000001";
    std::string gameServerLabel;
    // "--server HOST:PORT" (or VEYGAME_SERVER): the game server the log-in scene logs in to; empty
    // keeps the server table's.
    std::string gameServer;
    // VEYGAME_GAME_HOSTS: further hosts (comma-separated) a log-in redirect may lead to.
    std::vector<std::string> gameHosts;
    // VEYGAME_UPDATE_SERVER ("HOST:PORT"): the update server the log-in scene asks; empty keeps the
    // server table's.
    std::string updateServer;
    // VEYGAME_PAY_SERVER ("http://HOST[:PORT]" or https): the payment SDK's server in every
    // environment, as scheme and host; empty keeps the bundle's hosts and scheme.
    std::string payScheme;
    std::string payHost;
    // VEYGAME_PAY_BASE_KEY: the payment SDK's base key in place of the bundle's; empty keeps it.
    std::string payBaseKey;
    // The bundle's "CFBundleVersion" and "CFBuildVezazuVersion".
    std::string bundleVersion = "1.0.0.0";
    std::string buildVersion = "1.0.0.0 Build0001";

    // Reads the environment (VEYGAME_DEVICE, VEYGAME_PUSH_ACCESS_ID, VEYGAME_PUSH_APP_KEY,
    // VEYGAME_STAT_APP_KEY, VEYGAME_GAME_SERVER,
    // VEYGAME_SERVER, VEYGAME_GAME_HOSTS, VEYGAME_UPDATE_SERVER, VEYGAME_PAY_SERVER, VEYGAME_PAY_BASE_KEY), then the
    // options. False with error
    // set for a bad option.
    bool Parse(int argc, char** argv, std::string* error);
    // "FRAME:PHASE:ID:X:Y" with PHASE one of began, moved, stationary, ended, cancelled; the previous
    // position is the last one of the same id (the position itself for a new finger).
    bool AddTouch(const std::string& text, std::string* error);
    // "FRAME:TEXT" with TEXT in UTF-8, where a backslash and n is the return key, a backslash and b
    // the backspace key, and two backslashes one backslash.
    bool AddTyping(const std::string& text, std::string* error);
    // "HOST:PORT", the port 1 to 65535.
    bool SetServer(const std::string& text, std::string* error);
    bool SetUpdateServer(const std::string& text, std::string* error);
    // "http://HOST[:PORT]" or "https://HOST[:PORT]", without a path; the port 1 to 65535.
    bool SetPayServer(const std::string& text, std::string* error);
    // "STAGE:SEED", the stage a positive number, the seed any 32-bit number.
    bool SetLevel(const std::string& text, std::string* error);
    // A number 0 to 4294967295, kept as its 32-bit pattern.
    bool SetSeed(const std::string& text, std::string* error);
    static const char* Usage();
};

// The build number: the integer value of the last four characters of the build text.
int32_t BuildNumberOf(const std::string& buildText);
