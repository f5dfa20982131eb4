/*
 * Runs timed try-ons of shop items and ends them when their time is up. StartTryOn keeps the
 * current selection, gives the item an unlock end time and flags the offer; CheckTimeout later
 * goes through the flagged offers and brings the kept selection back. The flag is stored per offer
 * id, and CheckTimeout has to be called repeatedly, as nothing here schedules it.
 */
#include "src/data/OfferPackTable.h"

#include "engine/core/Text.h"
#include "engine/store/Prefs.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/DataHooks.h"
#include "src/data/SavedValues.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/core/GameConst.h"

namespace data {

namespace {
// The item kept before a try-on goes back on the live character, when it is a human one.
void PutBackOnCharacter(SkinType kind, int id) {
    std::string model;
    // An id missing from its table yields an empty model name, which is still passed on to the
    // hook.
    if (kind == SkinType::Sword) {
        const auto sword = SwordTable::Instance().GetItem(id);
        model = sword ? sword->Model : std::string();
    } else if (kind == SkinType::Skate) {
        const auto skate = SkateTable::Instance().GetItem(id);
        model = skate ? skate->Model : std::string();
    } else {
        // Every kind other than sword and skate is handled as cloth, so the hook receives one of
        // three kinds.
        kind = SkinType::Cloth;
        const auto cloth = ClothTable::Instance().GetItem(id);
        model = cloth ? cloth->Model : std::string();
    }
    hooks::DressCharacter(kind, id, model);
}
}  // namespace

bool OfferPackData::IsTryOn() const { return ReadFlag(PrefixKey(str::kOfferTryOn, Id)); }
void OfferPackData::SetIsTryOn(bool value) { WriteFlag(PrefixKey(str::kOfferTryOn, Id), value); }

int OfferPackTable::SingleItemRemindTomorrow() const { return engine::Prefs::GetInt(str::kKeySingleItemRemindTomorrow, 0); }
void OfferPackTable::SetSingleItemRemindTomorrow(int value) { engine::Prefs::SetInt(str::kKeySingleItemRemindTomorrow, value); }
int OfferPackTable::CurrSingleItemPopIndex() const { return engine::Prefs::GetInt(str::kKeyCurrSingleItemPopIndex, 0); }
void OfferPackTable::SetCurrSingleItemPopIndex(int value) { engine::Prefs::SetInt(str::kKeyCurrSingleItemPopIndex, value); }

// Call this before the tried item becomes the selection; otherwise that item would itself be kept
// as the one to return to. Selecting it is left to the caller.
void OfferPackTable::StartTryOn(OfferPackData& offer, ShopItemData& item) {
    switch (item.SkinType()) {
        case SkinType::Sword: SwordTable::Instance().SetLastSwordId(SwordTable::Instance().SwordId()); break;
        case SkinType::Skate: SkateTable::Instance().SetLastSkateId(SkateTable::Instance().SkateId()); break;
        case SkinType::Cloth: ClothTable::Instance().SetLastClothId(ActorTable::Instance().CurrentClothId()); break;
        default: break;
    }
    item.SetTimeUnlockEndTime(Now().AddSeconds(TryOnMinutes * 60.0));
    offer.SetIsTryOn(true);
}

void OfferPackTable::CheckTimeout() {
    for (const auto& offer : records) {
        if (!offer->IsTryOn()) continue;
        // Type and ItemId are parallel lists split at '|', paired by position. Three kinds with
        // two ids give two pairs, and a pair that does not parse as numbers is skipped without
        // stopping the rest.
        const auto kinds = engine::Split(offer->Type, '|');
        const auto ids = engine::Split(offer->ItemId, '|');
        const std::size_t n = std::min(kinds.size(), ids.size());
        for (std::size_t i = 0; i < n; ++i) {
            int kind = 0;
            int id = 0;
            if (!engine::TryParseInt(kinds[i], kind) || !engine::TryParseInt(ids[i], id)) continue;
            std::shared_ptr<ShopItemData> item;
            int selected = 0;
            if (kind == KindSword) {
                item = SwordTable::Instance().GetItem(id);
                selected = SwordTable::Instance().SwordId();
            } else if (kind == KindSkate) {
                item = SkateTable::Instance().GetItem(id);
                selected = SkateTable::Instance().SkateId();
            } else if (kind == KindCloth) {
                item = ClothTable::Instance().GetItem(id);
                // The worn cloth id is held by ActorTable, while the id kept for the return is
                // held by ClothTable.
                selected = ActorTable::Instance().CurrentClothId();
            } else {
                continue;
            }
            // A try-on ends here only for an item that is locked again and still selected. In the
            // other cases this pair leaves the flag as it is, and a flagged offer is looked at
            // again on the next call.
            if (!item || item->IsUnlock() || selected != id) continue;
            // Clearing the flag does not leave the inner loop, so the pack's remaining pairs are
            // still handled in this same pass.
            offer->SetIsTryOn(false);
            // The kept item becomes the selection again even when no character is shown, so a
            // locked item never stays selected once its try-on is over.
            if (kind == KindSword) {
                const int last = SwordTable::Instance().LastSwordId();
                // A kept id without a table entry ends this pair with the selection unchanged.
                if (!SwordTable::Instance().GetItem(last)) continue;
                SwordTable::Instance().ChangeId(last);
                PutBackOnCharacter(SkinType::Sword, last);
            } else if (kind == KindSkate) {
                const int last = SkateTable::Instance().LastSkateId();
                if (!SkateTable::Instance().GetItem(last)) continue;
                SkateTable::Instance().ChangeId(last);
                PutBackOnCharacter(SkinType::Skate, last);
            } else {
                const int last = ClothTable::Instance().LastClothId();
                if (!ClothTable::Instance().GetItem(last)) continue;
                ActorTable::Instance().SetClothId(last);
                PutBackOnCharacter(SkinType::Cloth, last);
            }
        }
    }
}

}  // namespace data
