#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace sdk {

// Base of the records of the new analytics events. The record class's own name is the event key and its
// properties are the JSON members, written flat, in declaration order and followed by game_name. A text
// property counts only when it is not empty, an integer only when present; a record without any such
// property writes the empty text, not an empty object.
class NewReportJsonPropertiesBase {
public:
    virtual ~NewReportJsonPropertiesBase() = default;

    // Set on every hand-out of a record; clearing never touches it.
    std::string game_name;

    virtual std::string GetEventKey() const = 0;
    // Texts are escaped where a JSON text must be (quote, backslash, control characters), so the names and
    // numbers the system sends stay byte for byte as they are. A writing failure is logged and gives "".
    virtual std::string ToJson() const = 0;
    // Every property but game_name back to the empty text or to absent.
    virtual void ClearProperties() = 0;
};

// Writes the members of one record: `"name":"text"` or `"name":number`, separated by single commas.
class ReportJsonWriter {
public:
    void operator()(const char* name, const std::string& text);
    void operator()(const char* name, const std::optional<std::int32_t>& number);
    // The members in braces, or "" when none was written.
    std::string Finish();

    static void LogFailure(const std::exception& error);

private:
    void Name(const char* name);

    std::string members_;
};

// The record operations, from the property list that each record class declares once (VisitProperties).
template <class Derived>
class ReportRecord : public NewReportJsonPropertiesBase {
public:
    std::string GetEventKey() const override { return Derived::kEventKey; }
    std::string ToJson() const override;
    void ClearProperties() override {
        static_cast<Derived&>(*this).VisitProperties([](const char*, auto& value) { value = {}; });
    }
};

template <class Derived>
std::string ReportRecord<Derived>::ToJson() const {
    try {
        ReportJsonWriter writer;
        static_cast<const Derived&>(*this).VisitProperties(writer);
        writer("game_name", game_name);
        return writer.Finish();
    } catch (const std::exception& error) {
        ReportJsonWriter::LogFailure(error);
        return {};
    }
}

}  // namespace sdk
