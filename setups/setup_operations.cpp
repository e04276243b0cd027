/*
 * Runs a file dialog between two host notices and passes the chosen path to the save or load
 * routine, which reports its outcome as a SetupResult. Saving completes the path, builds the image
 * in memory and writes it in one call. Loading reads into a buffer, has the reader check and
 * decode it into a separate SetupImage, and only then touches the targets. Both routines take a
 * plain path and need no dialog themselves.
 */
#include "setups/setup_operations.h"

#include <memory>
#include <new>
#include <optional>

#include "setups/setup_file_io.h"
#include "setups/setup_file_layout.h"
#include "setups/setup_file_reader.h"
#include "setups/setup_file_writer.h"
#include "setups/setup_path.h"

namespace trivo {
namespace {

// Opcode 128 (1, 0) and the parent enabled again, however the work ended.
class ModalBracket {
 public:
  explicit ModalBracket(const SetupDialogFrame& frame) : frame_(frame) {
    frame_.dialogs.DisableParent();
    frame_.host.ModalNotice(0, 0);
  }
  // Undoes the constructor in reverse order. Being a destructor, it also covers the early return
  // after a cancel and an exception unwinding through the frame.
  ~ModalBracket() {
    frame_.host.ModalNotice(1, 0);
    frame_.dialogs.EnableParent();
  }
  // A copy would send the closing notice and enable the parent a second time.
  ModalBracket(const ModalBracket&) = delete;
  ModalBracket& operator=(const ModalBracket&) = delete;

 private:
  const SetupDialogFrame& frame_;
};

// The work runs while the bracket is still open, so the parent stays disabled until the file is
// written or applied.
template <typename Work>
SetupResult InDialogFrame(const SetupDialogFrame& frame, SetupDialogKind kind, Work work) {
  const SetupDialogRequest request = SetupDialogRequestFor(kind, frame.owner);
  ModalBracket bracket(frame);
  const std::optional<std::string> chosen = frame.dialogs.RunFileDialog(request);
  // No value means a cancel; an empty string is an answer and goes on to the work, which ends it
  // as kEmptyPath.
  if (!chosen) return SetupResult{SetupStatus::kCancelled, std::string(), 0};
  return work(*chosen);
}

SetupResult Failure(SetupStatus status, const char* path, int systemError = 0) {
  return SetupResult{status, std::string(path), systemError};
}

// Meant for failed checks only: kCopied would come out as kPathTooLong.
SetupStatus PathFailure(SetupPathCheck check) {
  return check == SetupPathCheck::kEmpty ? SetupStatus::kEmptyPath : SetupStatus::kPathTooLong;
}

// Gives null instead of throwing, so callers must test it. The bytes start uninitialised, and only
// those written or read into it mean anything.
std::unique_ptr<std::uint8_t[]> FileImageBuffer() {
  return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[setup_file::kFileBytes]);
}

}  // namespace

SetupResult SaveSetupFile(const std::string& chosen, SetupTargets& targets) {
  SetupPath path;
  const SetupPathCheck check = CopySetupPath(chosen, path);
  // CopySetupPath leaves path empty on failure, so the result names the dialog's answer instead.
  if (check != SetupPathCheck::kCopied) return Failure(PathFailure(check), chosen.c_str());
  if (!AppendSetupExtension(path)) return Failure(SetupStatus::kPathTooLong, path.text);

  // The image is complete before the file is opened, so that nothing can
  // leave a half-written file but the write itself.
  std::unique_ptr<std::uint8_t[]> image = FileImageBuffer();
  if (!image) return Failure(SetupStatus::kOutOfMemory, path.text);
  // Toggles() returns by value. Brace initialisation of this aggregate keeps that temporary alive
  // as long as source, so the reference member is still valid in WriteSetupFile.
  const SetupSource source{targets.crossover.settings(), targets.display.Toggles(),
                           targets.editorUi};
  WriteSetupFile(source, image.get());

  const FileIoResult written = WriteWholeFile(path.text, image.get(), setup_file::kFileBytes);
  switch (written.status) {
    case FileIoStatus::kOk:
      return SetupResult{SetupStatus::kDone, std::string(path.text), 0};
    case FileIoStatus::kCannotOpen:
      return Failure(SetupStatus::kCannotOpen, path.text, written.systemError);
    default:
      return Failure(SetupStatus::kWriteFailed, path.text, written.systemError);
  }
}

// Unlike saving, this adds no extension: a setup saved as "a/setup" lies in "a/setup.dat" and must
// be chosen under that name.
SetupResult LoadSetupFile(const std::string& chosen, SetupTargets& targets) {
  SetupPath path;
  const SetupPathCheck check = CopySetupPath(chosen, path);
  if (check != SetupPathCheck::kCopied) return Failure(PathFailure(check), chosen.c_str());

  std::unique_ptr<std::uint8_t[]> bytes = FileImageBuffer();
  std::unique_ptr<SetupImage> image(new (std::nothrow) SetupImage());
  if (!bytes || !image) return Failure(SetupStatus::kOutOfMemory, path.text);

  const FileIoResult read = ReadFileStart(path.text, bytes.get(), setup_file::kFileBytes);
  if (read.status == FileIoStatus::kCannotOpen)
    return Failure(SetupStatus::kCannotOpen, path.text, read.systemError);
  if (read.status != FileIoStatus::kOk)
    return Failure(SetupStatus::kReadFailed, path.text, read.systemError);

  // The count actually read goes along, so the reader can tell a short file from the unfilled rest
  // of the buffer.
  switch (ReadSetupFile(bytes.get(), read.bytes, *image)) {
    case SetupFileCheck::kTooShort:
      return Failure(SetupStatus::kTooShort, path.text);
    case SetupFileCheck::kWrongMagic:
      return Failure(SetupStatus::kWrongMagic, path.text);
    case SetupFileCheck::kValid:
      break;
  }
  ApplySetupImage(*image, targets);
  return SetupResult{SetupStatus::kDone, std::string(path.text), 0};
}

// Capturing by reference is enough, since InDialogFrame calls the work before it returns.
SetupResult SaveSetup(const SetupDialogFrame& frame, SetupTargets& targets) {
  return InDialogFrame(frame, SetupDialogKind::kSave,
                       [&](const std::string& chosen) { return SaveSetupFile(chosen, targets); });
}

SetupResult LoadSetup(const SetupDialogFrame& frame, SetupTargets& targets) {
  return InDialogFrame(frame, SetupDialogKind::kLoad,
                       [&](const std::string& chosen) { return LoadSetupFile(chosen, targets); });
}

}  // namespace trivo
