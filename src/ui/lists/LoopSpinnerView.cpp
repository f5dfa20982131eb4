/*
 * Feeds a recycled strip of buttons from a list of models. Start creates the data and then starts
 * the base adapter; CreateViewsHolder builds a holder from the one template, and UpdateViewsHolder
 * passes the model at the holder's index to Bind, which hands its record to the button.
 */
#include "src/ui/lists/LoopSpinnerView.h"

#include "engine/core/GameObject.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(EmptyForRaycast, engine::ui::Graphic)
ENGINE_DEFINE_COMPONENT(LoopSpinnerView, engine::ui::lists::ListAdapterBase)

using engine::ui::RectTransform;
using engine::ui::lists::ListParams;

void EmptyForRaycast::OnPopulateMesh(engine::ui::VertexHelper& vh) { vh.Clear(); }




void PrepareSkinViewsHolder::CollectViews() {
    if (RectTransform* r = root.Get()) item_ = r->GetGameObject().GetComponent<screens::IPrepareBtnItem>();
}

void PrepareSkinViewsHolder::Bind(const PrepareSkinModel& model) {
    // The record is stored even when the object has no button component, so Record() still
    // answers.
    record_ = model.TableItem;
    if (screens::IPrepareBtnItem* item = item_.Get()) item->SetData(record_);
}

void LoopSpinnerView::DeclareFields(engine::FieldList<LoopSpinnerView>& f) {
    DeclareListFields(f);
    f.Add("EmptyForRaycast", &LoopSpinnerView::EmptyForRaycast);
}

void LoopSpinnerView::Start() {
    data_ = std::make_unique<engine::ui::lists::ListData<PrepareSkinModel>>(*this, true);
    ListAdapter::Start();
}

void LoopSpinnerView::OnEndDrag(engine::ui::PointerEventData& e) {
    ListAdapter::OnEndDrag(e);
    if (EndDragAction) EndDragAction();
}

std::unique_ptr<PrepareSkinViewsHolder> LoopSpinnerView::CreateViewsHolder(int itemIndex) {
    auto h = std::make_unique<PrepareSkinViewsHolder>();
    h->Init(Parameters.shopSkinItemPrefab.Get(), Content(), itemIndex, true, true);
    return h;
}

void LoopSpinnerView::UpdateViewsHolder(PrepareSkinViewsHolder& holder) {
    // Without data or a model at this index the holder keeps what it last showed.
    if (const PrepareSkinModel* model = data_ ? data_->Get(holder.ItemIndex) : nullptr) holder.Bind(*model);
}

}  // namespace ui
