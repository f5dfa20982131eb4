#pragma once
// Shared by the tests of the song list and the lists that hand drags on to it.

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "src/core/MessageDispatcher.h"
#include "src/ui/lists/ListStrings.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"

namespace ui {

// A list that counts the drags it is handed (as the other list of another one).
class CountingSongList : public ScrollViewMultiplePrefabs {
    ENGINE_COMPONENT(CountingSongList)
public:
    int begins = 0, drags = 0, ends = 0;
    void OnBeginDrag(engine::ui::PointerEventData& e) override { ++begins; ScrollViewMultiplePrefabs::OnBeginDrag(e); }
    void OnDrag(engine::ui::PointerEventData& e) override { ++drags; ScrollViewMultiplePrefabs::OnDrag(e); }
    void OnEndDrag(engine::ui::PointerEventData& e) override { ++ends; ScrollViewMultiplePrefabs::OnEndDrag(e); }
};

// Begin, drag and end on `list` against what reaches `other`: begin and drag only downwards at
// exactly the top, the end always. `pullsAtTop`: list-pulled-at-top messages for a begin there.
template <typename List>
void ExpectForwarding(List& list, CountingSongList& other, int pullsAtTop) {
    int pulled = 0;
    core::MessageDispatcher::AddListener(lists::str::kListPulledAtTopMessage, [&](core::Message&) { ++pulled; }, true);
    enum Handler { Begin, Drag, End };
    struct Case {
        Handler handler;
        float dy;
        double position;
        bool forwarded;
        bool pulls;
    };
    const Case cases[] = {
        {Begin, -10, 1.0, true, true}, {Begin, -10, 0.9999, false, false}, {Begin, 10, 1.0, false, false},
        {Drag, -10, 1.0, true, false}, {Drag, -10, 0.9999, false, false},  {Drag, 10, 1.0, false, false},
        {End, -10, 0.9999, true, false}, {End, 10, 0.5, true, false},
    };
    for (const Case& c : cases) {
        list.SetNormalizedPosition(c.position);
        const int before[3] = {other.begins, other.drags, other.ends};
        pulled = 0;
        engine::ui::PointerEventData e(nullptr);
        e.delta = {0.0f, c.dy};
        if (c.handler == Begin) list.OnBeginDrag(e);
        if (c.handler == Drag) list.OnDrag(e);
        if (c.handler == End) list.OnEndDrag(e);
        const int after[3] = {other.begins, other.drags, other.ends};
        for (int h = 0; h < 3; ++h) {
            EXPECT_EQ(after[h] - before[h], h == c.handler && c.forwarded ? 1 : 0)
                << "handler " << c.handler << " dy " << c.dy << " at " << c.position;
        }
        EXPECT_EQ(pulled, c.pulls ? pullsAtTop : 0) << "handler " << c.handler << " dy " << c.dy << " at " << c.position;
        list.OnEndDrag(e);
    }
    core::MessageDispatcher::ClearListeners();
}

}  // namespace ui
