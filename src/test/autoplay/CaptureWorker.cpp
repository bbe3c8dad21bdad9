/*
 * Draws an entity tree, renders it in software and passes the picture to a 30 fps recorder, one
 * frame per call. Renderer and recorder are given the same size.
 */
#include "test/autoplay/CaptureWorker.h"

#include "app/ent/Trunk.h"

namespace kestrova {

CaptureWorker::CaptureWorker(int width, int height, const std::filesystem::path& documentsDir,
                             const std::filesystem::path& encoderPath)
    : softwareRenderer_(width, height),
      frameRecorder_({.filename = documentsDir / "capture.mov",
                      .format = FrameRecorder::Format::h264Hq,
                      .fps = 30,
                      .width = width,
                      .height = height,
                      .encoderPath = encoderPath}) {}

void CaptureWorker::addFrame(Trunk& trunk, const std::function<void(Drawer&)>& extraDrawFunc) {
    drawer_.reset();
    trunk.draw(drawer_);
    // Calling an empty std::function would throw, hence the test.
    if (extraDrawFunc) extraDrawFunc(drawer_);
    softwareRenderer_.render(drawer_);
    frameRecorder_.addFrame(*softwareRenderer_.image());
}

}  // namespace kestrova
