/*
 * Answers the skin code's questions about screens by forwarding them to the window classes, so
 * that its callers need no screen headers; nothing is stored, so an answer holds only for the
 * moment of the call.
 */
#include "src/gameplay/skins/SkinWindows.h"

#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/progress/LevelUpGetSongsWnd.h"
#include "src/screens/shop/ShopWnd.h"
#include "src/screens/songs/SongListWnd.h"

namespace gameplay::skins {

bool SkinWindows::ShopExists() { return screens::ShopWnd::Exist(); }
bool SkinWindows::ShopVisible() { return screens::ShopWnd::IsVisible(); }
int SkinWindows::ShopSelectSkateId() {
    // Existence is tested before Instance is called, and the view is tested separately; either one
    // missing gives 0.
    if (!screens::ShopWnd::Exist()) return 0;
    const screens::ShopWndMono* view = screens::ShopWnd::Instance().View();
    return view != nullptr ? view->selectSkateId : 0;
}
bool SkinWindows::SongListExists() { return screens::SongListWnd::Exist(); }
bool SkinWindows::SongListVisible() { return screens::SongListWnd::IsVisible(); }
bool SkinWindows::PrepareExists() { return screens::PrepareWnd::Exist(); }
bool SkinWindows::PrepareVisible() { return screens::PrepareWnd::IsVisible(); }
void SkinWindows::PrepareChangeSkinInCache() {
    // Without the window the request is dropped, not kept for later.
    if (screens::PrepareWnd::Exist()) screens::PrepareWnd::Instance().ChangeSkinInCache();
}
bool SkinWindows::IngameExistsAndVisible() {
    return screens::IngameWnd::IsVisible();
}

bool SkinWindows::LevelUpSongsExists() { return screens::LevelUpGetSongsWnd::Exist(); }

}  // namespace gameplay::skins
