#pragma once
// src/ui/lists/KindedListAdapter.h — the part the game's lists of several entry kinds share: the
// data list of models, the answers to the package's recycle, bind and measure requests, and the
// group fader on the list's object.
//
// A holder type provides CanPresentModelType(kind), UpdateViews(model) and UpdateSize(viewport);
// a list provides MakeHolder(model, index), which throws core::InvalidOperation (ThrowNoHolderFor)
// for a kind it has no holder for: that entry is logged and skipped. Each bind asks for the
// package's second layout pass, in which the holder sizes its root for the viewport and is
// measured by its root's height. Main thread only.

#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/lists/RecycledList.h"
#include "src/ui/lists/ListCommon.h"

namespace ui::lists {

template <typename TParams, typename THolder, typename TModel>
class KindedListAdapter : public engine::ui::lists::ListAdapter<TParams, THolder> {
public:
    // The entry models; made when the list starts.
    engine::ui::lists::ListData<TModel>* Data() const { return data_.get(); }
    // The fader's interactable flag only.
    void SetInteractable(bool on) {
        if (engine::ui::CanvasGroup* fader = m_fader.Get()) fader->SetInteractable(on);
    }

protected:
    virtual std::unique_ptr<THolder> MakeHolder(const TModel& model, int itemIndex) = 0;

    void FindFader() { m_fader = this->template GetComponent<engine::ui::CanvasGroup>(); }
    void ShowOwnFader(bool shown) { ShowFader(m_fader.Get(), shown); }
    // Made at start, keeping the scroll velocity when a refill changes the count.
    void MakeData() { data_ = std::make_unique<engine::ui::lists::ListData<TModel>>(*this, true); }
    const TModel* ModelAt(int index) const { return data_ ? data_->Get(index) : nullptr; }

    std::unique_ptr<THolder> CreateViewsHolder(int itemIndex) override {
        const TModel* model = ModelAt(itemIndex);
        if (model == nullptr) return nullptr;
        return HolderOrNone([&] { return MakeHolder(*model, itemIndex); });
    }
    bool IsRecyclable(THolder& holder, int itemIndex) override {
        const TModel* model = ModelAt(itemIndex);
        return model != nullptr && holder.CanPresentModelType(model->CachedType());
    }
    void UpdateViewsHolder(THolder& holder) override {
        if (const TModel* model = ModelAt(holder.ItemIndex)) holder.UpdateViews(*model);
        this->ScheduleSecondLayoutPass(false);
    }
    float MeasureItem(THolder& holder) override {
        if (const engine::ui::RectTransform* viewport = this->Viewport()) holder.UpdateSize(*viewport);
        const engine::ui::RectTransform* r = holder.root.Get();
        return r != nullptr ? r->GetRect().height : 0.0f;
    }
    // Builds a holder of type H from `prefab` under the content, active, its views collected.
    template <typename H>
    std::unique_ptr<THolder> Build(const engine::ui::RectTransform* prefab, int itemIndex) {
        auto h = std::make_unique<H>();
        h->Init(prefab, this->Content(), itemIndex, true, true);
        return h;
    }

    engine::Ref<engine::ui::CanvasGroup> m_fader;

private:
    std::unique_ptr<engine::ui::lists::ListData<TModel>> data_;
};

}  // namespace ui::lists
