#include "AudioManager.h"

#include <vector>

namespace VeyGame {

void AudioManager::ResumeAudio() {
    std::vector<uint32_t> ids;
    ids.reserve(mComponents.size());
    for (const auto& entry : mComponents) {
        ids.push_back(entry.first);
    }
    // A component may leave the manager while another resumes: look each one up afresh.
    for (uint32_t id : ids) {
        if (AudioComponent* component = GetComponent(id)) {
            component->ResumeAudio();
        }
    }
}

}  // namespace VeyGame
