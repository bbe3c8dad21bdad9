#include "host/aud/ClipStream.h"

#include <AL/al.h>

#include <span>

namespace kestrova {
namespace {

/// Half a second of a song, which takes about half a millisecond to decode.
constexpr int kFramesPerPiece = 16384;
/// Enough to play on for a while when frames stop, as they do behind a message box.
constexpr int kPieceCount = 32;
constexpr int kFirstPieceCount = 2;

ALint query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

ClipStream::ClipStream(std::unique_ptr<SoundFile> file, unsigned source, bool loop)
    : file_(std::move(file)),
      source_(source),
      loop_(loop),
      scratch_(static_cast<std::size_t>(kFramesPerPiece) * file_->channelCount()),
      freeBuffers_(kPieceCount) {
    queued_.reserve(kPieceCount);
    alGenBuffers(kPieceCount, freeBuffers_.data());
    for (int i = 0; i < kFirstPieceCount; ++i) queuePiece();
}

ClipStream::~ClipStream() {
    for (const Piece& piece : queued_) freeBuffers_.push_back(piece.buffer);
    alDeleteBuffers(kPieceCount, freeBuffers_.data());
}

void ClipStream::update() {
    // Asked first: a source that stopped only after the played pieces were counted would play its last one again.
    const bool ranDry = query(source_, AL_SOURCE_STATE) == AL_STOPPED;
    dropPlayedPieces();
    queuePiece();
    if (ranDry && !queued_.empty()) alSourcePlay(source_);
}

double ClipStream::position() const {
    const std::int64_t frame = framesDropped_ + query(source_, AL_SAMPLE_OFFSET);
    return static_cast<double>(frame % file_->frameCount()) / file_->frameRate();
}

void ClipStream::dropPlayedPieces() {
    for (ALint played = query(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source_, 1, &freeBuffers_.emplace_back());
        framesDropped_ = queued_.front().endFrame;
        queued_.erase(queued_.begin());
    }
}

void ClipStream::queuePiece() {
    if (freeBuffers_.empty()) return;
    const ALuint buffer = freeBuffers_.back();
    std::int64_t frames = file_->decodeInto(buffer, std::span(scratch_));
    if (frames == 0 && loop_) {
        file_->rewind();
        frames = file_->decodeInto(buffer, std::span(scratch_));
    }
    if (frames == 0) return;

    alSourceQueueBuffers(source_, 1, &buffer);
    freeBuffers_.pop_back();
    queued_.push_back({buffer, framesQueued_ += frames});
}

}  // namespace kestrova
