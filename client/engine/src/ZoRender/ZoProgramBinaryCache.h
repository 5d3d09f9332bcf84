#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class ZoShaderProgram;

// Linked programs kept in a folder as the driver's own program binaries (GL_OES_get_program_binary),
// so that a later start links them without compiling. One file per pair of shader texts; a file is
// used only when it was written for this driver (vendor, renderer and version strings, binary
// format) and for the very same texts, and the driver takes the binary. Anything else (no folder,
// no file, another driver, a short or altered file, a refused binary) falls back to compiling and
// linking, and the fresh program's binary replaces the file. The cache only ever saves time: losing
// it loses nothing. Main thread only (GL calls).
class ZoProgramBinaryCache {
public:
    // How Link got its program.
    enum class Source {
        kStored,    // from the folder's binary
        kCompiled,  // compiled and linked from the texts
    };

    // folder: where the binaries are kept (made with its parents when the first is written); an
    // empty folder keeps nothing, and every Link compiles.
    explicit ZoProgramBinaryCache(std::string folder);

    // A new program of the two texts, linked, holding no shaders (they are released once linked:
    // a cached program is never given other shaders). A program whose texts do not compile or
    // link is returned unlinked with its shaders, as ZoShaderProgram leaves it, and nothing is
    // stored. source, when given, says where the program came from.
    ZoShaderProgram* Link(const char* vertexText, const char* pixelText, Source* source = nullptr) const;

    // Runs work with a throwaway context of the view's driver current, then makes the view's
    // context current again; false, with work not run, when no such context could be made.
    using ScratchContext = std::function<bool(const std::function<void()>& work)>;
    // Where StoreAhead compiles; empty (the default) leaves every compile to Link.
    static void SetScratchContext(ScratchContext scratch);

    // A vertex text and a pixel text.
    using Texts = std::pair<const char*, const char*>;
    // Compiles the pairs whose binaries are not stored for this driver and stores them, all in one
    // scratch context, so that the Links that follow find them stored. The driver keeps what its
    // compiler sets up at its first compile (megabytes of tables) until the context that compiled
    // goes; compiled here, the view's context never holds it, and the freed heap goes back to the
    // system. Nothing without a folder that can be made, a scratch context or binaries; pairs that
    // do not compile are left to Link. Returns how many were stored.
    size_t StoreAhead(const std::vector<Texts>& pairs) const;

    // The file that holds the binary of the two texts (whether or not it exists); empty without a
    // folder.
    std::string FileFor(const char* vertexText, const char* pixelText) const;

private:
    std::string mFolder;
};
