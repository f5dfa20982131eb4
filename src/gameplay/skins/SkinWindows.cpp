#include "src/gameplay/skins/SkinWindows.h"

#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/songs/SongListWnd.h"

namespace gameplay::skins {

bool SkinWindows::SongListExists() { return screens::SongListWnd::Exist(); }
bool SkinWindows::SongListVisible() { return screens::SongListWnd::Exist() && screens::SongListWnd::Instance().Visible(); }
bool SkinWindows::PrepareExists() { return screens::PrepareWnd::Exist(); }
bool SkinWindows::PrepareVisible() { return screens::PrepareWnd::Exist() && screens::PrepareWnd::Instance().Visible(); }
bool SkinWindows::IngameExistsAndVisible() {
    return screens::IngameWnd::Exist() && screens::IngameWnd::Instance().Visible();
}

}  // namespace gameplay::skins
