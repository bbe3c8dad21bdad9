#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/ent/Ent.h"
#include "app/ent/InputAction.h"
#include "test/autoplay/AutoInput.h"

namespace kestrova {

class Image;
class Layout;
class QuadIter;

/// Runs frames of a twentieth of a second under synthetic input. Stage and GameDriver say what a frame is.
class Driver {
public:
    virtual ~Driver();

    void frame();
    void wait(double seconds);
    /// False when the condition has not come true after that much game time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = 60);

    /// Plays a gesture to its end.
    void perform(const InputAction& action);
    void click(Point worldPos) { perform(gesture::Click{0, worldPos}); }
    void drag(Point from, Point to) { perform(gesture::Drag{0, from, to}); }
    void press(Key key) { perform(gesture::Keypress{key}); }
    /// Clicks the middle of the active button with that id; throws when there is none.
    void clickButton(std::string_view id);

    /// The active entities of a class, in drawing order.
    template <class T>
    std::vector<T*> findAll() {
        std::vector<T*> found;
        forEachActive(root(), [&](Ent& ent) {
            if (auto* match = dynamic_cast<T*>(&ent)) found.push_back(match);
        });
        return found;
    }
    /// The first of them, or null.
    template <class T>
    T* find() {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// What the player sees now.
    std::shared_ptr<Image> picture();
    /// Draws the frame, and writes it as NAME.png when the environment's KESTROVA_SHOTS names a folder for it.
    void shot(std::string_view name);

    virtual Ent& root() = 0;
    virtual void update(Input& input) = 0;
    virtual QuadIter& draw() = 0;

protected:
    /// For the constructor of a subclass, once it knows its layout.
    void attachInput(const Layout& layout);

private:
    static void forEachActive(Ent& parent, const std::function<void(Ent&)>& visit);

    const Layout* layout_ = nullptr;
    std::unique_ptr<AutoInput> autoInput_;
};

}  // namespace kestrova
