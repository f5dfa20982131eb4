#include "src/core/CommonUtils.h"

#include "engine/scene3d/ParticleSystem.h"
#include "engine/platform/Platform.h"

namespace core {

namespace {
// The coding is x * F + A taken modulo 2^32: with an odd F every int has exactly one code, and no
// signed arithmetic can overflow. F is a prime above the number of wraps a code can make
// (|n * F + A| < 4 * 2^32), so a code that wrapped is never an exact multiple of F away from A.
constexpr std::int64_t kFactor = 7;
constexpr std::int64_t kAddend = 1013;
// The inverse of 7 modulo 2^32.
constexpr std::uint32_t kFactorInverse = 3067833783u;
static_assert(static_cast<std::uint32_t>(kFactor) * kFactorInverse == 1u);
}  // namespace

bool CommonUtils::IsNewerDay(const engine::DateTime& time0, const engine::DateTime& time1) {
    return time0 > time1 && time0.Date() > time1.Date();
}

int CommonUtils::GetDayStamp(const engine::DateTime& date) { return date.Year() * 1000 + date.DayOfYear(); }

int CommonUtils::CodeIntData(int score) {
    const std::uint32_t coded = static_cast<std::uint32_t>(score) * static_cast<std::uint32_t>(kFactor) +
                                static_cast<std::uint32_t>(kAddend);
    return static_cast<int>(coded);
}

int CommonUtils::DecodeIntData(int score) {
    const std::int64_t offset = static_cast<std::int64_t>(score) - kAddend;
    // A code that did not wrap: the plain inverse, truncating toward zero.
    if (offset % kFactor == 0) return static_cast<int>(offset / kFactor);
    const std::uint32_t wrapped = static_cast<std::uint32_t>(score) - static_cast<std::uint32_t>(kAddend);
    return static_cast<int>(wrapped * kFactorInverse);
}

int CommonUtils::GetBinaryBitNum(int number) {
    int bits = 0;
    while (number > 0) {
        number >>= 1;
        ++bits;
    }
    return bits;
}

void CommonUtils::SetTransformToParent(engine::Transform& tf, engine::Transform* parent) {
    tf.SetParent(parent);
    tf.SetLocalScale(engine::vec3::One);
    tf.SetLocalPosition(engine::vec3::Zero);
    tf.SetLocalRotation(engine::QuaternionIdentity());
}

void CommonUtils::ModifyParticleSystemDuration(engine::GameObject& obj, float time) {
    for (engine::ParticleSystem* ps : obj.GetComponentsInChildren<engine::ParticleSystem>()) ps->main.duration = time;
}

std::string CommonUtils::CurrentDeviceModel() { return engine::Platform::Device().DeviceModel(); }

}  // namespace core
