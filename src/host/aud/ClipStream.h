#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/aud/SoundFile.h"

namespace kestrova {

/// Feeds a source from a file, piece by piece and some seconds ahead. Decoding a song whole would hold up the frame in
/// which it starts, and take more memory than all the pictures.
class ClipStream {
public:
    /// Queues the first pieces on a source that has no buffer; the caller then plays it.
    ClipStream(std::unique_ptr<SoundFile> file, unsigned source, bool loop);
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;
    /// The source must have given up its buffers.
    ~ClipStream();

    /// Once per frame while the source is meant to play. One that has run dry goes on from where it stopped.
    void update();

    /// Whether all of the clip has been played, which never happens to a loop.
    bool isOver() const { return queued_.empty(); }

    /// In seconds from the start of the clip.
    double position() const;

private:
    struct Piece {
        unsigned buffer;
        std::int64_t endFrame;
    };

    void dropPlayedPieces();
    void queuePiece();

    std::unique_ptr<SoundFile> file_;
    unsigned source_;
    bool loop_;
    /// In 16 bits: finer than a song needs, and half the memory of floats.
    std::vector<std::int16_t> scratch_;
    std::vector<unsigned> freeBuffers_;
    std::vector<Piece> queued_;
    /// Both count on through the loops.
    std::int64_t framesQueued_ = 0;
    std::int64_t framesDropped_ = 0;
};

}  // namespace kestrova
