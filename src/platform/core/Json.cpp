#include "platform/core/Json.h"

#include <cmath>
#include <cstdio>

namespace engine {

Json& Json::set(const std::string& key, Json v) {
    if (!isObject()) value_ = Object{};
    auto& o = std::get<Object>(value_);
    for (auto& [k, existing] : o)
        if (k == key) {
            existing = std::move(v);
            return existing;
        }
    o.emplace_back(key, std::move(v));
    return o.back().second;
}

Json& Json::push(Json v) {
    if (!isArray()) value_ = Array{};
    auto& a = std::get<Array>(value_);
    a.push_back(std::move(v));
    return a.back();
}

Json& Json::operator[](const std::string& key) {
    if (!isObject()) value_ = Object{};
    for (auto& [k, v] : std::get<Object>(value_))
        if (k == key) return v;
    return set(key, Json());
}

const Json* Json::find(const std::string& key) const {
    if (!isObject()) return nullptr;
    for (const auto& [k, v] : std::get<Object>(value_))
        if (k == key) return &v;
    return nullptr;
}

std::string Json::quote(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

namespace {
void newline(std::string& out, int indent, int depth) {
    if (indent <= 0) return;
    out += '\n';
    out.append(static_cast<size_t>(indent * depth), ' ');
}

std::string numberText(double d) {
    if (!std::isfinite(d)) return "null";
    if (d == std::floor(d) && std::fabs(d) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", d);
        return buf;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", d);
    return buf;
}
}  // namespace

void Json::dumpTo(std::string& out, int indent, int depth) const {
    if (std::holds_alternative<std::nullptr_t>(value_)) {
        out += "null";
    } else if (auto* b = std::get_if<bool>(&value_)) {
        out += *b ? "true" : "false";
    } else if (auto* d = std::get_if<double>(&value_)) {
        out += numberText(*d);
    } else if (auto* s = std::get_if<std::string>(&value_)) {
        out += quote(*s);
    } else if (auto* a = std::get_if<Array>(&value_)) {
        out += '[';
        for (size_t i = 0; i < a->size(); ++i) {
            if (i) out += ',';
            newline(out, indent, depth + 1);
            (*a)[i].dumpTo(out, indent, depth + 1);
        }
        if (!a->empty()) newline(out, indent, depth);
        out += ']';
    } else if (auto* o = std::get_if<Object>(&value_)) {
        out += '{';
        for (size_t i = 0; i < o->size(); ++i) {
            if (i) out += ',';
            newline(out, indent, depth + 1);
            out += quote((*o)[i].first);
            out += indent > 0 ? ": " : ":";
            (*o)[i].second.dumpTo(out, indent, depth + 1);
        }
        if (!o->empty()) newline(out, indent, depth);
        out += '}';
    }
}

std::string Json::dump(int indent) const {
    std::string out;
    dumpTo(out, indent, 0);
    return out;
}

}  // namespace engine
