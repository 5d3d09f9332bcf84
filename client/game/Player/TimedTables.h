#pragma once

namespace VeyGame {

class VeyGameConfig;

// The timed-mode tables of the configuration centre; null until they are loaded.
const VeyGameConfig* TimedTables();

}  // namespace VeyGame
