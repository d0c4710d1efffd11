/*
 * Declares the record readers and writers, with the byte size of each serialized record.
 */
#pragma once

#include <cstddef>

#include "core/files/byte_io.h"
#include "core/filters/records.h"

namespace sorvanta {

// Each size must equal what the matching Write function emits, so any change of field order or
// width in the codec has to be reflected here.
inline constexpr std::size_t kBlockRecordSize = 48;
inline constexpr std::size_t kPercentRecordSize = 356;
inline constexpr std::size_t kSequenceRecordSize = 14;

void WriteBlockRecord(ByteWriter& out, const TBlockRecord& block);
TBlockRecord ReadBlockRecord(ByteReader& in);

void WritePercentRecord(ByteWriter& out, const TPercentRecord& record);
TPercentRecord ReadPercentRecord(ByteReader& in);

void WriteSequenceRecord(ByteWriter& out, const TSequenceRecord& sequence);
TSequenceRecord ReadSequenceRecord(ByteReader& in);

void WriteReal48(ByteWriter& out, const Real48& value);
Real48 ReadReal48(ByteReader& in);

}  // namespace sorvanta
