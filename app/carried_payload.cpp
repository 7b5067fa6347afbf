#include "app/carried_payload.h"

#include "system/file_byte_source.h"

const char kDamagedSetupText[] = "The setup file is damaged or incomplete. Download it again.";

CarriedPayload OpenCarriedPayload(const std::string& program,
                                  std::unique_ptr<payload::Reader>& reader) {
  std::unique_ptr<payload::ByteSource> source = OpenByteSource(program);
  if (!source) return CarriedPayload::None;
  switch (payload::Reader::Open(std::move(source), reader)) {
    case payload::OpenResult::kNone: return CarriedPayload::None;
    case payload::OpenResult::kDamaged: return CarriedPayload::Damaged;
    case payload::OpenResult::kOk: break;
  }
  // Every byte is checked before the first page, so that a damaged download changes nothing: a
  // fault found while copying would stop a run that had changed the machine already.
  if (reader && reader->Verify()) return CarriedPayload::Sound;
  reader.reset();
  return CarriedPayload::Damaged;
}
