import { ArrowLeft } from 'lucide-react';

export interface WeddingAppProps {
  active: boolean;
  onDecoration: () => void;
  onIdentity: () => void;
}

export default function WeddingApp({ onDecoration, onIdentity }: WeddingAppProps) {
  return (
    <div className="wedding-app">
      <header className="wedding-header">
        <div className="wedding-brand">Faire-part mariage</div>
        <nav>
          <button type="button" onClick={onDecoration}>
            <ArrowLeft size={15} /> Décoration
          </button>
          <button type="button" onClick={onIdentity}>
            Photos d’identité
          </button>
        </nav>
      </header>
    </div>
  );
}
