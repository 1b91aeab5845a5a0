#pragma once
// Lenient reading of record members at the boundary, the way the interface's
// JavaScript reads its own values: a restored record, a hand-off or a form
// with a wrong-typed member is read, never refused.

#include <string>
#include <string_view>

#include "ventola/json.hpp"

namespace ventola {

/// The member `nombre` of an object, or nullptr when it is absent or
/// `objeto` is not an object.
const Json* miembro(const Json& objeto, std::string_view nombre);

/// A member by numeric reading (leerCampo): a number, or a text such as
/// " 600 "; missing, unreadable or of any other type reads as 0.
double numeroDe(const Json& objeto, std::string_view nombre);

/// A member as text, the way String(valor) writes it, so nothing the form held
/// is lost: a text as it is, the number 600 as "600", true as "true", a list
/// joined with commas. null and an object read as "", a missing member as
/// `siFalta`.
std::string textoDe(const Json& objeto, std::string_view nombre, std::string_view siFalta = "");

/// A yes/no member: yes only when it is the value true (not "true", not 1).
bool siNoDe(const Json& objeto, std::string_view nombre);

/// String(valor): numbers as JavaScript writes them, null as "null", a list
/// as its elements joined with "," (null elements empty). An object, which
/// String() would write as "[object Object]", reads as "": a record edited by
/// hand prints "—" there rather than that.
std::string comoTexto(const Json& valor);

}  // namespace ventola
