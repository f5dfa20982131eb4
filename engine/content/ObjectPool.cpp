/*
 * Reuses copies of an original object instead of creating and destroying them each time. The
 * shared State holds one pool per original and one record per copy, both keyed by instance id. A
 * copy is made inactive by MakeCopy, waits in its pool's queue, is placed and activated by
 * SpawnFrom, and returns to the queue through Recycle. The record's spawned flag tells whether a
 * copy is out or waiting, and has to change together with the queue. Copies can be destroyed by
 * other code at any moment, so queue entries and records are checked for a live object before use.
 */
#include "engine/content/ObjectPool.h"

#include <algorithm>
#include <vector>

#include "engine/content/Template.h"
#include "engine/content/internal/ContentState.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

using content_detail::CopyRecord;
using content_detail::Pool;
using content_detail::PooledCopy;
using content_detail::State;

// Records of copies destroyed while spawned are dropped in batches, each time the table doubles.
void PruneDeadCopies(State& s) {
    // The limit follows the number of survivors: 100 records left put the next sweep at 200, while
    // 10 left put it at 64. This keeps the full scan rare as the table grows.
    if (s.copies.size() < s.pruneCopiesAt) return;
    std::erase_if(s.copies, [](const auto& item) { return !item.second.object; });
    s.pruneCopiesAt = std::max<std::size_t>(64, s.copies.size() * 2);
}

// Gives the calls that create or spawn a logged error when there is no state; the counting calls
// and Recycle ask for the state directly and stay silent.
State* StateFor(const char* what, const std::string& name) {
    State* s = content_detail::Current();
    if (s == nullptr) Log::Error(std::string("[content] ") + what + ": " + name + " (no Engine exists)");
    return s;
}

// A pool whose original is destroyed can never spawn again, yet its waiting copies would stay
// under the staging object for the whole run: a scene that pools its own objects would leave a
// pool behind each time it is loaded. Such pools go with their waiting copies; copies still out
// lose their record, so recycling one destroys it.
void DropOrphanPools(State& s) {
    // Records go first because the test reads through record.pool, which would dangle once the
    // pools below are erased.
    std::erase_if(s.copies, [](const auto& item) {
        const CopyRecord& record = item.second;
        return !record.object || !record.pool->original;
    });
    // The waiting copies are collected first and destroyed after the erase, so no object is torn
    // down while the pool table is being walked.
    std::vector<Ref<GameObject>> waiting;
    std::erase_if(s.pools, [&](const auto& item) {
        const Pool& pool = *item.second;
        if (pool.original) return false;
        for (std::size_t i = pool.head; i < pool.queue.size(); ++i) waiting.push_back(pool.queue[i].object);
        return true;
    });
    for (const Ref<GameObject>& go : waiting) DestroyImmediate(go.Get());
}

Pool& PoolOf(State& s, const GameObject& original, const std::shared_ptr<Template>& keepAlive) {
    // Orphans are swept only when an original is seen for the first time, and before its own entry
    // is added, so spawning from a known pool does not pay for the scan.
    if (!s.pools.contains(original.InstanceId())) DropOrphanPools(s);
    auto [it, added] = s.pools.try_emplace(original.InstanceId());
    if (added) {
        // Pools live on the heap because copy records keep raw pointers to them, which must
        // survive the table growing.
        it->second = std::make_unique<Pool>();
        it->second->original = const_cast<GameObject*>(&original);
    }
    // Holds the template for as long as the pool exists. A pool first made from the plain object
    // gains this when the template is later used with it.
    if (keepAlive && !it->second->keepAlive) it->second->keepAlive = keepAlive;
    return *it->second;
}

Pool* FindPool(const GameObject& original) {
    State* s = content_detail::Current();
    if (s == nullptr) return nullptr;
    auto it = s->pools.find(original.InstanceId());
    return it == s->pools.end() ? nullptr : it->second.get();
}

// A new inactive copy waiting under the hidden staging object.
GameObject* MakeCopy(State& s, Pool& pool) {
    GameObject* original = pool.original.Get();
    Transform* staging = s.Staging();
    if (original == nullptr || staging == nullptr) return nullptr;
    PruneDeadCopies(s);
    GameObject* copy = engine::Instantiate(*original, staging, false);
    if (copy == nullptr) return nullptr;
    // Under the inactive staging object this only clears the flag; nothing runs.
    copy->SetActive(false);
    // The record must exist before the copy is handed out, because Recycle destroys an object it
    // has no record for.
    s.copies[copy->InstanceId()] = CopyRecord{&pool, copy, false};
    return copy;
}

// The first queued copy that still exists; destroyed ones are forgotten on the way.
GameObject* TakePooled(State& s, Pool& pool) {
    // Taking advances head instead of erasing the front, which would shift all the other entries.
    // Once the queue is used up, it is cleared and head returns to 0.
    while (pool.head < pool.queue.size()) {
        const PooledCopy entry = pool.queue[pool.head++];
        if (GameObject* go = entry.object.Get()) {
            if (pool.head == pool.queue.size()) {
                pool.queue.clear();
                pool.head = 0;
            }
            return go;
        }
        // The destroyed object can no longer be asked for its id, which is why the queue entry
        // carries one.
        s.copies.erase(entry.id);
    }
    pool.queue.clear();
    pool.head = 0;
    return nullptr;
}

// With 8 entries in a full capacity of 8 and head at 5, the 3 waiting entries move to the front
// and the new one fits without an allocation.
void PutPooled(Pool& pool, GameObject* go) {
    // Reuse the slots already taken from the front before the vector would have to grow.
    if (pool.head > 0 && pool.queue.size() == pool.queue.capacity()) {
        pool.queue.erase(pool.queue.begin(), pool.queue.begin() + static_cast<std::ptrdiff_t>(pool.head));
        pool.head = 0;
    }
    pool.queue.push_back({go, go->InstanceId()});
}

int CountQueued(const Pool& pool) {
    int n = 0;
    for (std::size_t i = pool.head; i < pool.queue.size(); ++i) n += pool.queue[i].object ? 1 : 0;
    return n;
}

// Tops the pool up to size instead of adding size copies: with 3 waiting and a size of 5 it makes
// 2. Copies that are out do not count, and a zero or negative size makes none.
void FillPool(State& s, Pool& pool, int size) {
    for (int have = CountQueued(pool); have < size; ++have) {
        GameObject* copy = MakeCopy(s, pool);
        if (copy == nullptr) return;
        PutPooled(pool, copy);
    }
}

GameObject* SpawnFrom(State& s, Pool& pool, Transform* parent, const Vector3& localPosition,
                      const Quaternion& localRotation, const Vector3& localScale) {
    GameObject* go = TakePooled(s, pool);
    if (go == nullptr) go = MakeCopy(s, pool);
    if (go == nullptr) {
        Log::Error("[content] cannot spawn: " + (pool.original ? pool.original->Name() : std::string("(gone)")) +
                   " (its template object is gone)");
        return nullptr;
    }
    // Set before any activation code runs, so a copy that recycles itself in OnEnable is accepted
    // by Recycle.
    s.copies[go->InstanceId()].spawned = true;
    // Moving or activating the copy can run code that destroys it. The reference then turns null,
    // the remaining steps are skipped and the caller gets null.
    Ref<GameObject> ref(go);
    Transform& t = go->GetTransform();
    // Placement first, activation last, so OnEnable sees where the copy is.
    t.SetLocalPosition(localPosition);
    t.SetLocalRotation(localRotation);
    t.SetLocalScale(localScale);
    // A null or destroyed parent sends the copy to the active scene without a parent.
    if (parent != nullptr && !parent->IsDestroyed()) {
        t.SetParent(parent, false);
    } else {
        // A new copy is still under the staging object and must be detached before the scene move.
        // A recycled one may have no parent already.
        if (t.Parent() != nullptr) t.SetParent(nullptr, false);
        Scene* active = Scene::Active();
        if (ref && go->GetScene() != active) Scene::MoveObject(go, active);
    }
    if (ref) go->SetActive(true);
    return ref.Get();
}

}  // namespace

void ObjectPool::CreatePool(const GameObject& original, int initialSize) {
    State* s = StateFor("cannot create a pool", original.Name());
    if (s == nullptr) return;
    if (original.IsDestroyed()) {
        Log::Error("[content] cannot create a pool: " + original.Name() + " (the template object is destroyed)");
        return;
    }
    // Calling this again for the same original finds the existing pool and only fills up what is
    // missing.
    FillPool(*s, PoolOf(*s, original, nullptr), initialSize);
}

void ObjectPool::CreatePool(const std::shared_ptr<Template>& original, int initialSize) {
    GameObject* root = original ? original->Root() : nullptr;
    if (root == nullptr) {
        Log::Error("[content] cannot create a pool: " + (original ? original->Path() : std::string("(null)")) +
                   " (no template)");
        return;
    }
    State* s = StateFor("cannot create a pool", original->Path());
    if (s == nullptr) return;
    // The pool is keyed by the root object, so this overload and the one taking a GameObject share
    // a pool for the same root.
    FillPool(*s, PoolOf(*s, *root, original), initialSize);
}

GameObject* ObjectPool::Spawn(const GameObject& original, Transform* parent, const Vector3& localPosition,
                              const Quaternion& localRotation, const Vector3& localScale) {
    State* s = StateFor("cannot spawn", original.Name());
    if (s == nullptr) return nullptr;
    if (original.IsDestroyed()) {
        Log::Error("[content] cannot spawn: " + original.Name() + " (the template object is destroyed)");
        return nullptr;
    }
    // No earlier CreatePool is needed: PoolOf adds an empty pool and SpawnFrom then makes the
    // first copy.
    return SpawnFrom(*s, PoolOf(*s, original, nullptr), parent, localPosition, localRotation, localScale);
}

GameObject* ObjectPool::Spawn(const GameObject& original, Transform* parent) {
    const Transform& t = original.GetTransform();
    return Spawn(original, parent, t.LocalPosition(), t.LocalRotation(), t.LocalScale());
}

GameObject* ObjectPool::Spawn(const std::shared_ptr<Template>& original, Transform* parent,
                              const Vector3& localPosition, const Quaternion& localRotation,
                              const Vector3& localScale) {
    GameObject* root = original ? original->Root() : nullptr;
    if (root == nullptr) {
        Log::Error("[content] cannot spawn: " + (original ? original->Path() : std::string("(null)")) +
                   " (no template)");
        return nullptr;
    }
    State* s = StateFor("cannot spawn", original->Path());
    if (s == nullptr) return nullptr;
    return SpawnFrom(*s, PoolOf(*s, *root, original), parent, localPosition, localRotation, localScale);
}

GameObject* ObjectPool::Spawn(const std::shared_ptr<Template>& original, Transform* parent) {
    GameObject* root = original ? original->Root() : nullptr;
    // There is no root to read a placement from; the forwarded call logs the error and returns
    // null, so these default values are never applied.
    if (root == nullptr) return Spawn(original, parent, Vector3(0.0f), QuaternionIdentity(), Vector3(1.0f));
    const Transform& t = root->GetTransform();
    return Spawn(original, parent, t.LocalPosition(), t.LocalRotation(), t.LocalScale());
}

void ObjectPool::Recycle(GameObject* instance) {
    if (!IsAlive(instance)) return;
    State* s = content_detail::Current();
    if (s == nullptr) return;
    auto it = s->copies.find(instance->InstanceId());
    // An object without a record is not a pooled copy, or its pool has been dropped, so it is
    // destroyed.
    if (it == s->copies.end()) {
        Destroy(instance);
        return;
    }
    // A second call for a waiting copy ends here, otherwise the copy would be queued twice and
    // handed to two callers. Clearing the flag before SetActive also covers a Recycle call made
    // from OnDisable.
    if (!it->second.spawned) return;
    it->second.spawned = false;
    // Read before SetActive, since OnDisable may change the table and invalidate the iterator. The
    // copy itself keeps its current parent while it waits, so it can be destroyed along with that
    // parent; TakePooled skips it then.
    Pool* pool = it->second.pool;
    Ref<GameObject> ref(instance);
    instance->SetActive(false);
    // OnDisable may have destroyed it; then there is nothing to keep.
    if (ref) PutPooled(*pool, instance);
}

int ObjectPool::CountPooled(const GameObject& original) {
    const Pool* pool = FindPool(original);
    return pool != nullptr ? CountQueued(*pool) : 0;
}

int ObjectPool::CountPooled(const std::shared_ptr<Template>& original) {
    GameObject* root = original ? original->Root() : nullptr;
    return root != nullptr ? CountPooled(*root) : 0;
}

int ObjectPool::CountSpawned(const GameObject& original) {
    const Pool* pool = FindPool(original);
    if (pool == nullptr) return 0;
    int n = 0;
    // Records of all pools share one table, so this visits every copy, not just those of this
    // pool. Destroyed copies may still have a record and are left out by the object test.
    for (const auto& [id, record] : content_detail::Current()->copies) {
        n += record.pool == pool && record.spawned && record.object ? 1 : 0;
    }
    return n;
}

int ObjectPool::CountSpawned(const std::shared_ptr<Template>& original) {
    GameObject* root = original ? original->Root() : nullptr;
    return root != nullptr ? CountSpawned(*root) : 0;
}

bool ObjectPool::IsSpawned(const GameObject* instance) {
    if (!IsAlive(instance)) return false;
    State* s = content_detail::Current();
    if (s == nullptr) return false;
    auto it = s->copies.find(instance->InstanceId());
    // False both for a copy waiting in its pool and for an object that has no record.
    return it != s->copies.end() && it->second.spawned;
}

}  // namespace engine
