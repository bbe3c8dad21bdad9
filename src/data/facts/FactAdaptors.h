#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/facts/FactSet.h"

// Views through which an owner keeps its state as facts. Each refers to a set that must outlive it.

namespace kestrova {

/// The facts of a set whose paths share a prefix, addressed without it.
class FactSetAdaptor {
public:
    FactSetAdaptor(FactSet& facts, std::string prefix) : facts_(facts), prefix_(std::move(prefix)) {}

    std::string getStr(std::string_view path, std::string_view def = {}) const {
        return facts_.getValueText(prefixed(path), def);
    }
    int getInt(std::string_view path, int def = 0) const { return facts_.getValueInt(prefixed(path), def); }
    double getFloat(std::string_view path, double def = 0) const { return facts_.getValueFloat(prefixed(path), def); }

    void setStr(std::string_view path, std::string_view value) { facts_.setValueText(prefixed(path), value); }
    void setInt(std::string_view path, int value) { facts_.setValueInt(prefixed(path), value); }
    void setFloat(std::string_view path, double value) { facts_.setValueFloat(prefixed(path), value); }

private:
    std::string prefixed(std::string_view path) const { return prefix_ + std::string(path); }

    FactSet& facts_;
    std::string prefix_;
};

/// One integer fact with its default.
class FactAdaptorInt {
public:
    FactAdaptorInt(FactSet& facts, std::string path, int def) : facts_(facts), path_(std::move(path)), def_(def) {}

    int get() const { return facts_.getValueInt(path_, def_); }
    void set(int value) { facts_.setValueInt(path_, value); }

private:
    FactSet& facts_;
    std::string path_;
    int def_;
};

/// One number fact with its default.
class FactAdaptorFloat {
public:
    FactAdaptorFloat(FactSet& facts, std::string path, double def) : facts_(facts), path_(std::move(path)), def_(def) {}

    double get() const { return facts_.getValueFloat(path_, def_); }
    void set(double value) { facts_.setValueFloat(path_, value); }

private:
    FactSet& facts_;
    std::string path_;
    double def_;
};

/// One text fact with its default.
class FactAdaptorString {
public:
    FactAdaptorString(FactSet& facts, std::string path, std::string def)
        : facts_(facts), path_(std::move(path)), def_(std::move(def)) {}

    std::string get() const { return facts_.getValueText(path_, def_); }
    void set(std::string_view value) { facts_.setValueText(path_, value); }

private:
    FactSet& facts_;
    std::string path_;
    std::string def_;
};

/// One list fact with its separator.
class FactAdaptorStringArray {
public:
    FactAdaptorStringArray(FactSet& facts, std::string path, std::string separator = ";")
        : facts_(facts), path_(std::move(path)), separator_(std::move(separator)) {}

    std::vector<std::string> get() const { return facts_.getValueStringArray(path_, separator_); }
    void set(const std::vector<std::string>& items) { facts_.setValueStringArray(path_, items, separator_); }

private:
    FactSet& facts_;
    std::string path_;
    std::string separator_;
};

}  // namespace kestrova
