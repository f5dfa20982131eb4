#include "src/app/LoadingWnd.h"

#include "src/app/GameHelper.h"

namespace app {

engine::Task LoadingWnd::HideRoutine() {
    co_await engine::WaitForSecondsRealtime(1.0f);
    if (GameHelper::IsLoadingShown()) co_return;
    if (Exist()) Instance().Close();
}

}  // namespace app
