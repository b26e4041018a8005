// The compiled part of Boost.Asio (with its SSL layer) and Boost.Beast, built once here instead of in
// every unit that includes them (see BOOST_*_SEPARATE_COMPILATION in CMakeLists.txt).
#include <boost/asio/impl/src.hpp>
#include <boost/asio/ssl/impl/src.hpp>
#include <boost/beast/src.hpp>
