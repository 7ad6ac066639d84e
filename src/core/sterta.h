// The heap of a program that draws pages and pictures. A page of fresh
// memory costs a fault at its first touch, and on a virtual machine such
// a fault is dear: a page sheet of 3.5 MB takes some 900 of them, about
// 10 ms. Two things keep that off a user's wait:
//  - large blocks freed (a page image, a picture, a window's backing
//    store) stay in the heap for the next ones, in place of going back to
//    the system at once and faulting in again at the next compute;
//  - memory that a job will surely take is put in place ahead of it, on a
//    thread of its own, in pieces the system maps many pages at a time.
#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

namespace core {

// From now on, freed blocks of up to 16 MB stay in the heap, and the heap
// gives memory back to the system only past 32 MB free at its top.
void Zatrzymuj_duze_bloki();

// The free memory of every heap of the process, and the free top of the
// calling thread's own, given back to the system: after a long job whose
// amount of memory will not soon be wanted again (the large blocks kept
// above would hold it for good).
void Oddaj_wolna_pamiec();

// `bajty` of the calling thread's heap put in place, on a thread of its
// own meanwhile; once given back (`oddaj`, or at the end of the object),
// the next large blocks this thread asks for are taken from it. Large
// blocks are kept (Zatrzymuj_duze_bloki) from its making on.
class Pamiec_z_wyprzedzeniem {
public:
    explicit Pamiec_z_wyprzedzeniem(std::size_t bajty);
    ~Pamiec_z_wyprzedzeniem() { oddaj(); }
    Pamiec_z_wyprzedzeniem(const Pamiec_z_wyprzedzeniem&) = delete;
    Pamiec_z_wyprzedzeniem& operator=(const Pamiec_z_wyprzedzeniem&) = delete;

    // Gives the memory back to the heap: as much of it in place as is by
    // now (the rest is left as it is), or, `do_konca`, once all of it is.
    // Called from the thread that made the object; a second call does
    // nothing.
    void oddaj(bool do_konca = false);
    // All of it is in place (or there was none to have).
    bool gotowa() const { return gotowa_; }

private:
    void* blok_ = nullptr;
    std::atomic<bool> dosc_{false}, gotowa_{false};
    std::thread watek_;
};

}  // namespace core
