#pragma once
// src/ui/SongDataItem.h — the record-holding base of song and reward entries: SetData stores the
// table record (subclasses show it), SongData is the song record a subclass sets.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Type.h"
#include "src/data/ConfigTable.h"
#include "src/data/SongData.h"

namespace ui {

class SongDataItem : public engine::Component {
    ENGINE_COMPONENT(SongDataItem)
public:
    virtual void SetData(std::shared_ptr<data::TableRecord> tableItem) { tableItem_ = std::move(tableItem); }
    const std::shared_ptr<data::TableRecord>& TableItem() const { return tableItem_; }
    const std::shared_ptr<data::SongData>& SongData() const { return songData_; }

protected:
    std::shared_ptr<data::TableRecord> tableItem_;
    std::shared_ptr<data::SongData> songData_;
};

}  // namespace ui
