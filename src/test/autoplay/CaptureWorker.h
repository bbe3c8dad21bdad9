#pragma once

#include <filesystem>
#include <functional>

#include "app/ent/Drawer.h"
#include "app/vis/SoftwareRenderer.h"
#include "test/autoplay/FrameRecorder.h"

namespace kestrova {

class Trunk;

/// Films an entity tree into "capture.mov" in the documents directory.
class CaptureWorker {
public:
    CaptureWorker(int width, int height, const std::filesystem::path& documentsDir,
                  const std::filesystem::path& encoderPath = build::kFfmpegPath);

    /// `extraDrawFunc`, when given, draws over the tree.
    void addFrame(Trunk& trunk, const std::function<void(Drawer&)>& extraDrawFunc = {});
    void close() { frameRecorder_.close(); }

private:
    Drawer drawer_;
    SoftwareRenderer softwareRenderer_;
    FrameRecorder frameRecorder_;
};

}  // namespace kestrova
