/*
 * Writes each filter record field by field through ByteWriter and reads it back through ByteReader
 * in exactly the same order, so each Read function mirrors its Write function. No field is
 * converted or checked on the way: byte arrays, single-byte fields, doubles and Real48 bytes pass
 * through as they stand.
 */
#include "core/files/record_codec.h"

namespace sorvanta {

void WriteBlockRecord(ByteWriter& out, const TBlockRecord& block) {
  // The marks array goes first and the six single-byte fields follow in this order, which
  // ReadBlockRecord must repeat field for field.
  out.Bytes(block.marks);
  out.U8(block.minHits);
  out.U8(block.maxHits);
  out.U8(block.orLink);
  out.U8(block.maxRun);
  out.U8(block.minRun);
  out.U8(block.active);
}

TBlockRecord ReadBlockRecord(ByteReader& in) {
  TBlockRecord block;
  in.Bytes(block.marks);
  block.minHits = in.U8();
  block.maxHits = in.U8();
  block.orLink = in.U8();
  block.maxRun = in.U8();
  block.minRun = in.U8();
  block.active = in.U8();
  return block;
}

void WritePercentRecord(ByteWriter& out, const TPercentRecord& record) {
  // On disk this is every value, then the two bounds, the two flag bytes and the padding bytes
  // that fill out the record.
  for (double v : record.values) out.F64(v);
  out.F64(record.lower);
  out.F64(record.upper);
  out.U8(record.active);
  out.U8(record.orLink);
  out.Bytes(record.padding);
}

TPercentRecord ReadPercentRecord(ByteReader& in) {
  TPercentRecord record;
  for (double& v : record.values) v = in.F64();
  record.lower = in.F64();
  record.upper = in.F64();
  record.active = in.U8();
  record.orLink = in.U8();
  in.Bytes(record.padding);
  return record;
}

void WriteSequenceRecord(ByteWriter& out, const TSequenceRecord& sequence) {
  out.Bytes(sequence.symbols);
  out.U8(sequence.active);
  out.U8(sequence.orLink);
  out.U8(sequence.length);
  out.U8(sequence.minOccurrences);
  out.U8(sequence.maxOccurrences);
}

TSequenceRecord ReadSequenceRecord(ByteReader& in) {
  TSequenceRecord sequence;
  in.Bytes(sequence.symbols);
  sequence.active = in.U8();
  sequence.orLink = in.U8();
  sequence.length = in.U8();
  sequence.minOccurrences = in.U8();
  sequence.maxOccurrences = in.U8();
  return sequence;
}

// Real48 travels as its raw bytes, with no conversion to or from double.
void WriteReal48(ByteWriter& out, const Real48& value) { out.Bytes(value.bytes); }

Real48 ReadReal48(ByteReader& in) {
  Real48 value;
  in.Bytes(value.bytes);
  return value;
}

}  // namespace sorvanta
