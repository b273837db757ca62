# Lets a target include "<folder>/...", and no other folder of the checkout. The include path holds a
# single link to that folder, so an include that points up the layers does not compile.
function(pelmora_expose_folder target scope folder)
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

# Makes the library pelmora_<layer> out of every source file under the folder <layer>.
function(pelmora_add_layer layer)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${layer}/*.cpp)
    add_library(pelmora_${layer} STATIC ${sources})
    pelmora_expose_folder(pelmora_${layer} PUBLIC ${layer})
endfunction()
