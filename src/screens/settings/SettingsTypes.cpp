#include "src/GameTypes.h"

namespace screens {

void RegisterSettingsTypes() {}

}  // namespace screens
