/*
 * Keeps the collected state of a challenge reward as a saved flag under the reward's Id.
 */
#include "src/data/ChallengeRewardTable.h"

#include "src/data/SavedValues.h"

namespace data {

bool ChallengeRewardData::HasGet() const { return ReadFlag(PrefixKey(str::kChallengeRewardGot, Id)); }
void ChallengeRewardData::SetHasGet(bool value) { WriteFlag(PrefixKey(str::kChallengeRewardGot, Id), value); }

}  // namespace data
