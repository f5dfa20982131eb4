/*
 * Reads and copies a grid's settings and builds the objects it is made of. A group is one list
 * item: MakeGroupRoot makes its root, the grid adapter then creates the cells under it, and
 * CollectViews runs on the cells once all of them exist. The list places groups along the scroll
 * axis, the layout group places cells across it.
 */
#include "engine/ui/lists/RecycledGrid.h"

#include "engine/ui/internal/Fields.h"

namespace engine::ui::lists {

bool GridParams::ReadField(const std::string& key, const nlohmann::json& v, FieldReader& reader, std::string& error) {
    if (key == "cellsPerGroup") return FieldTraits<int>::Read(cellsPerGroup, v, reader, error);
    if (key == "cellPrefab") return FieldTraits<Ref<RectTransform>>::Read(cellPrefab, v, reader, error);
    if (key == "cellGroupPrefab") return FieldTraits<Ref<RectTransform>>::Read(cellGroupPrefab, v, reader, error);
    if (key == "cellSpacing") return FieldTraits<float>::Read(cellSpacing, v, reader, error);
    // Keys that aren't the grid's own go on to the list, which also reports unknown ones.
    return ListParams::ReadField(key, v, reader, error);
}

void GridParams::CopyFrom(const ListParams& other, const CloneMap& map) {
    ListParams::CopyFrom(other, map);
    // A plain ListParams has no cell settings, so this object's own then stay as they are.
    if (const auto* g = dynamic_cast<const GridParams*>(&other)) {
        cellsPerGroup = g->cellsPerGroup;
        FieldTraits<Ref<RectTransform>>::Copy(cellPrefab, g->cellPrefab, map);
        FieldTraits<Ref<RectTransform>>::Copy(cellGroupPrefab, g->cellGroupPrefab, map);
        cellSpacing = g->cellSpacing;
    }
}

void CellViewsHolder::CollectViews() {
    RectTransform* r = root.Get();
    if (r == nullptr) return;
    views = r;
    if (Transform* t = r->Find("Views")) {
        if (auto* v = dynamic_cast<RectTransform*>(t)) views = v;
    }
    LayoutElement* e = r->GetGameObject().GetComponent<LayoutElement>();
    if (e == nullptr) {
        // A new layout element asks for the template's own size.
        e = r->GetGameObject().AddComponent<LayoutElement>();
        e->SetPreferredWidth(r->GetRect().width);
        e->SetPreferredHeight(r->GetRect().height);
    }
    rootLayoutElement = e;
}

namespace detail {

RectTransform* MakeGroupRoot(const GridParams& params, RectTransform* content) {
    GameObject* go = nullptr;
    if (const RectTransform* prefab = params.cellGroupPrefab.Get()) {
        go = Instantiate(prefab->GetGameObject(), content, false);
        if (go != nullptr) {
            go->SetName(prefab->GetGameObject().Name());
            if (!go->ActiveSelf()) go->SetActive(true);
        }
    }
    // Also reached when instantiating the template gave nothing.
    if (go == nullptr) go = GameObject::Create("CellGroup", content, RectTransform::StaticType());
    auto* rt = dynamic_cast<RectTransform*>(&go->GetTransform());
    const bool vertical = params.orientation == Orientation::Vertical;
    if (rt != nullptr) {
        // Groups span the content across the scroll axis.
        if (vertical) {
            rt->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
            // The anchors stretch sideways, so a width delta of 0 makes the group exactly as wide
            // as the content.
            rt->SetSizeDelta(Vector2(0.0f, rt->SizeDelta().y));
        } else {
            rt->SetAnchors(Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f));
            rt->SetSizeDelta(Vector2(rt->SizeDelta().x, 0.0f));
        }
    }
    // A layout group on the template wins: cellSpacing and the alignment apply only to one added
    // here.
    if (go->GetComponent<LayoutGroup>() == nullptr) {
        HorizontalOrVerticalLayoutGroup* g = nullptr;
        if (vertical) {
            // Cells run across the scroll axis: 3 cells per group make rows of 3 in a vertical
            // grid.
            g = go->AddComponent<HorizontalLayoutGroup>();
        } else {
            g = go->AddComponent<VerticalLayoutGroup>();
        }
        g->SetSpacing(params.cellSpacing);
        g->SetChildForceExpandWidth(false);
        g->SetChildForceExpandHeight(false);
        g->SetChildAlignment(vertical ? TextAnchor::UpperCenter : TextAnchor::MiddleLeft);
    }
    return rt;
}

}  // namespace detail

}  // namespace engine::ui::lists
