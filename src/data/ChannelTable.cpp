/*
 * Gives the player a channel and keeps it between runs. GetChannel decides by saved values: with
 * no channel, or with a changed table under another app version, it draws by Percent; with a
 * changed table under the same version it takes the existing-player path; otherwise the saved name
 * stands.
 */
#include "src/data/ChannelTable.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"

namespace data {

using engine::Prefs;

bool ChannelTable::IsTableChanged() {
    // The first call overwrites the saved signature, so a second comparison would find no change;
    // later calls in the run answer false without comparing.
    if (changeTested_) return false;
    changeTested_ = true;
    std::string signature;
    // Names, Percent shares and record order form the signature; a change to PercentOldUser alone
    // goes unnoticed.
    for (const auto& record : records) signature += record->Name + engine::FormatRoundTrip(record->Percent);
    const std::string before = Prefs::GetString(str::kKeyChannelSignature, "");
    Prefs::SetString(str::kKeyChannelSignature, signature);
    return before != signature;
}

void ChannelTable::DrawForNewPlayer() {
    if (records.empty()) return;
    const float r = engine::Random::Value();
    float sum = 0.0f;
    // The first channel stands in when the shares add up to less than the number drawn.
    std::string channel = records.front()->Name;
    for (const auto& record : records) {
        sum += record->Percent;
        // With shares 0.3 and 0.7 a draw of 0.45 passes over the first sum, 0.3, and stops at the
        // second channel.
        if (r <= sum) {
            channel = record->Name;
            break;
        }
    }
    Prefs::SetString(str::kKeyChannel, channel);
    engine::Log::Info(engine::Format(str::kLogChannelNew, channel));
    // Called for its side effect: it saves the signature, so the next run does not take this same
    // table for a changed one.
    IsTableChanged();
}

void ChannelTable::DrawForExistingPlayer() {
    const std::string saved = Prefs::GetString(str::kKeyChannel, "");
    for (const auto& record : records) {
        // A channel that still has an existing-player share is kept without a draw.
        if (record->Name == saved && record->PercentOldUser > 0.0f) {
            engine::Log::Info(engine::Format(str::kLogChannelKept, saved));
            return;
        }
    }
    const float r = engine::Random::Value();
    float sum = 0.0f;
    // The old channel stays when the shares do not reach the number drawn, even if the table no
    // longer lists it.
    std::string channel = saved;
    for (const auto& record : records) {
        sum += record->PercentOldUser;
        if (r <= sum) {
            channel = record->Name;
            break;
        }
    }
    Prefs::SetString(str::kKeyChannel, channel);
    engine::Log::Info(engine::Format(str::kLogChannelRedrawn, channel));
    IsTableChanged();
}

std::string ChannelTable::GetChannel() {
    const std::string saved = Prefs::GetString(str::kKeyChannel, "");
    if (saved.empty()) {
        DrawForNewPlayer();
        Prefs::SetString(str::kKeyChannelVersion, engine::Platform::Device().AppVersion());
    } else if (!IsTableChanged()) {
        engine::Log::Info(engine::Format(str::kLogChannelSaved, saved));
        return saved;
    } else if (Prefs::GetString(str::kKeyChannelVersion, "") == engine::Platform::Device().AppVersion()) {
        DrawForExistingPlayer();
    } else {
        DrawForNewPlayer();
        Prefs::SetString(str::kKeyChannelVersion, engine::Platform::Device().AppVersion());
    }
    // The draws save the name instead of returning it, so it is read back here.
    const std::string channel = Prefs::GetString(str::kKeyChannel, "");
    engine::Log::Info(engine::Format(str::kLogChannelResult, channel));
    return channel;
}

void ChannelTable::ShowText() const {
    for (const auto& record : records) {
        engine::Log::Info(engine::Format(str::kLogChannelRecord, record->Name, record->Percent, record->PercentOldUser));
    }
}

}  // namespace data
